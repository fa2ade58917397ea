// What the end-to-end benchmark's bare receivers share: an action run for every Note On 36
// from one RtMidi callback on a JACK port, or handed over from it to an ordinary thread.
#pragma once

#include <RtMidi.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <semaphore.h>
#include <unistd.h>

namespace bench {

// A Note On 36 with a velocity: the note every benchmark sends.
inline bool is_bench_note(const std::vector<unsigned char> &message)
{
    return message.size() >= 3 && (message[0] & 0xF0) == 0x90 && message[1] == 36 && message[2] != 0;
}

// Runs `work` on a thread of its own each time post() is called (from the real-time thread:
// sem_post only).
class HandOff {
public:
    explicit HandOff(void (*work)())
    {
        sem_init(&_pending, 0, 0);
        std::thread([this, work] {
            for (;;) {
                while (sem_wait(&_pending) != 0) {
                }
                work();
            }
        }).detach();
    }
    void post() { sem_post(&_pending); }

private:
    sem_t _pending;
};

// Takes a leading `option` off the arguments: true when it was there.
inline bool take_option(int &argc, char **&argv, const char *option)
{
    if (argc < 2 || std::string(argv[1]) != option)
        return false;
    --argc;
    ++argv;
    return true;
}

namespace detail {

inline void (*action)() = nullptr;
inline std::unique_ptr<HandOff> hand_off;

inline void on_message(double, std::vector<unsigned char> *message, void *)
{
    if (!is_bench_note(*message))
        return;
    if (hand_off)
        hand_off->post();
    else
        action();
}

} // namespace detail

// Runs `action` for every bench note, on RtMidi's callback thread or, with `hand_off`, on a
// thread of its own. Opens the first JACK MIDI input whose name contains `wanted`, creates
// `ready_file` once connected, and runs until terminated. Returns only on failure.
inline int serve(const char *client, const std::string &wanted, void (*action)(), bool hand_off,
                 const char *ready_file, const char *program)
{
    detail::action = action;
    if (hand_off)
        detail::hand_off = std::make_unique<HandOff>(action);
    try {
        RtMidiIn in(RtMidi::UNIX_JACK, client);
        for (int waited = 0; waited <= 600; ++waited) {
            for (unsigned int port = 0; port < in.getPortCount(); ++port) {
                if (in.getPortName(port).find(wanted) == std::string::npos)
                    continue;
                in.setCallback(&detail::on_message);
                in.openPort(port);
                std::ofstream(ready_file) << "ready\n";
                for (;;)
                    ::pause();
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        std::fprintf(stderr, "%s: no port named like %s\n", program, wanted.c_str());
    } catch (const RtMidiError &error) {
        std::fprintf(stderr, "%s: %s\n", program, error.getMessage().c_str());
    }
    return 1;
}

} // namespace bench
