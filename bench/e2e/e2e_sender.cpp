// The virtual device of the end-to-end benchmark: a JACK MIDI output port that sends a
// fixed number of messages at a fixed pace once the receiver is listening, and writes the
// wall-clock time of each send (nanoseconds, as `date +%s%N` prints them) to a file.
//
//     e2e_sender PORT COUNT INTERVAL_US note|cc GO_FILE TIMES_FILE
//
// It sends nothing until GO_FILE exists, so the receiver can connect first.
//
// JACK hands MIDI over once a period. A pace that is a whole number of periods would send
// every message at the same moment of the period, and a run's figures would hang on where
// that moment fell; with E2E_PERIOD_US set, each send moves by its own part of a period
// (golden-ratio steps, evenly spread over any run), so every receiver meets every moment.
#include <RtMidi.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

int main(int argc, char **argv)
{
    if (argc != 7) {
        std::fprintf(stderr, "usage: %s PORT COUNT INTERVAL_US note|cc GO_FILE TIMES_FILE\n", argv[0]);
        return 2;
    }
    const std::string port = argv[1];
    const int count = std::atoi(argv[2]);
    const auto interval = std::chrono::microseconds(std::atoll(argv[3]));
    const bool notes = std::string(argv[4]) == "note";
    const std::string go_file = argv[5];
    const char *period_text = std::getenv("E2E_PERIOD_US");
    const double period_us = period_text ? std::atof(period_text) : 0.0;
    std::ofstream times(argv[6]);

    try {
        RtMidiOut out(RtMidi::UNIX_JACK, "Korvane Bench");
        out.openVirtualPort(port);
        for (int waited = 0; ::access(go_file.c_str(), F_OK) != 0; ++waited) {
            if (waited > 600) {
                std::fprintf(stderr, "e2e_sender: nobody listened within a minute\n");
                return 1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        std::vector<long long> sent;
        sent.reserve(static_cast<std::size_t>(count));
        const auto start = std::chrono::steady_clock::now();
        for (int n = 0; n < count; ++n) {
            const double part = std::fmod(n * 0.6180339887, 1.0);
            std::this_thread::sleep_until(start + n * interval
                                          + std::chrono::microseconds(static_cast<long long>(part * period_us)));
            // Faders sweep up and down; the last value is always 127.
            const int value = notes ? 100 : 127 - (count - 1 - n) % 128;
            const std::vector<unsigned char> message{
                static_cast<unsigned char>(notes ? 0x90 : 0xB0), static_cast<unsigned char>(notes ? 36 : 7),
                static_cast<unsigned char>(value)};
            const auto now = std::chrono::system_clock::now().time_since_epoch();
            out.sendMessage(&message);
            sent.push_back(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
        }
        for (const long long when : sent)
            times << when << '\n';
        times.close();
        // Leaves the port open a moment so the last messages are read before it goes.
        std::this_thread::sleep_for(std::chrono::seconds(1));
        // Ends without closing the port: the library's JACK teardown can race its own
        // process callback and crash (it did, now and then). JACK lets go of a
        // client whose process has ended.
        ::_exit(times ? 0 : 1);
    } catch (const RtMidiError &error) {
        std::fprintf(stderr, "e2e_sender: %s\n", error.getMessage().c_str());
        return 1;
    }
    return 0;
}
