// Random byte strings as MIDI messages from two devices, through the engine's delivery
// callback into the trigger dispatch. Input: a header byte per message (top bit: which
// device, low three bits: length) followed by that many bytes. Besides never crashing,
// every message of three or more bytes is seen exactly once, each mapping runs exactly
// when its rule says, and the last value of a value-passing controller is the one run.
#include "app/trigger_dispatch.h"
#include "engine/midi_engine.h"
#include "support/fake_midi_system.h"

#include <QString>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace {

const QString PAD_A = QStringLiteral("Pad A");
const QString PAD_B = QStringLiteral("Pad B");

void fail(const char *what)
{
    std::fprintf(stderr, "MIDI delivery: %s\n", what);
    std::abort();
}

Json mapping(const char *type, int trigger, const char *script)
{
    return Json{{"type", type}, {"trigger", trigger}, {"script", script}};
}

MappingList fuzz_mappings()
{
    Json locked = mapping("NOTE ON", 36, "locked to B");
    locked["device_locked"] = true;
    locked["device"] = PAD_B.toStdString();
    Json ranged = mapping("CC", 7, "volume 10-100");
    ranged["cc_min"] = 10;
    ranged["cc_max"] = 100;
    Json valued = mapping("CC", 1, "mod wheel");
    valued["pass_value"] = true;
    Json odd = Json{{"type", "CC"}, {"trigger", "1"}, {"script", 5}, {"cc_min", "x"}};
    MappingList list;
    for (Json record : {mapping("NOTE ON", 36, "kick"), mapping("NOTE OFF", 36, "kick off"), locked, ranged,
                        valued, odd, Json::array()})
        list.push_back(make_mapping(std::move(record)));
    return list;
}

// What the rules say each message runs, written out plainly as a second opinion.
std::vector<QString> expected_runs(int status, int note, int velocity, const QString &device)
{
    const bool note_on = status >= 144 && status <= 159 && velocity > 0;
    const bool note_off = (status >= 128 && status <= 143) || (status >= 144 && status <= 159 && velocity == 0);
    const bool cc = status >= 176 && status <= 191;
    std::vector<QString> runs;
    if (note_on && note == 36) {
        runs.push_back(QStringLiteral("kick"));
        if (device == PAD_B)
            runs.push_back(QStringLiteral("locked to B"));
    }
    if (note_off && note == 36)
        runs.push_back(QStringLiteral("kick off"));
    if (cc && note == 7 && velocity >= 10 && velocity <= 100)
        runs.push_back(QStringLiteral("volume 10-100"));
    return runs;
}

struct Recorder {
    std::mutex mutex;
    std::map<QString, int> runs;
    std::optional<int> last_value;
    int value_runs = 0;
    int received = 0;
};

// The engine lives for the whole run, like the program's; each input gets a new dispatch.
// The engine's delivery thread reads it.
std::atomic<TriggerDispatch *> current{nullptr};
// Messages whose handling has ended: the dispatch may still be running scripts for a
// message it has already announced.
std::atomic<int> handled{0};

// Messages reach the dispatch on the engine's own thread, a moment after they are sent.
int received_so_far(Recorder &recorder, int expected)
{
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (;;) {
        {
            std::lock_guard<std::mutex> hold(recorder.mutex);
            if ((recorder.received >= expected && handled.load() >= expected)
                || std::chrono::steady_clock::now() > give_up)
                return recorder.received;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}

MIDIEngine &engine(const std::shared_ptr<FakeMidiSystem> &system)
{
    static MIDIEngine *instance = [&] {
        MidiEngineOptions options;
        options.service = system;
        options.input_factory = system->input_factory();
        options.print = [](const QString &) {};
        options.retry_delay = std::chrono::milliseconds(1);
        auto *made = new MIDIEngine(std::move(options));
        made->on_message = [](int status, int note, int velocity, const QString &timestamp,
                              const QString &device_name) {
            current.load()->handle_midi_input(status, note, velocity, timestamp, device_name);
            ++handled;
        };
        made->start();
        if (!made->connect_device(PAD_A) || !made->connect_device(PAD_B))
            fail("the fake devices cannot be connected");
        return made;
    }();
    return *instance;
}

std::shared_ptr<FakeMidiSystem> fake_system()
{
    static const auto system = [] {
        auto made = std::make_shared<FakeMidiSystem>();
        made->set_port_names({PAD_A, PAD_B});
        return made;
    }();
    return system;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const auto system = fake_system();
    engine(system);

    Recorder recorder;
    handled = 0;
    std::map<QString, int> expected;
    std::optional<int> last_value_sent;
    int expected_received = 0;
    {
        TriggerDispatch dispatch;
        dispatch.mappings = fuzz_mappings();
        dispatch.mappings_changed();
        dispatch.run_script_async = [&recorder](const QString &script, std::uint64_t, const ScriptResultHandler &) {
            std::lock_guard<std::mutex> hold(recorder.mutex);
            ++recorder.runs[script];
        };
        dispatch.run_script_with_value = [&recorder](const QString &, int value) {
            std::lock_guard<std::mutex> hold(recorder.mutex);
            recorder.last_value = value;
            ++recorder.value_runs;
            return ScriptResult{true, QString()};
        };
        QObject::connect(&dispatch, &TriggerDispatch::midi_received, &dispatch,
                         [&recorder](int, int, int, const QString &, const QString &) {
                             std::lock_guard<std::mutex> hold(recorder.mutex);
                             ++recorder.received;
                         },
                         Qt::DirectConnection);
        current = &dispatch;

        std::size_t at = 0;
        while (at < size) {
            const std::uint8_t header = data[at++];
            const QString &device = (header & 0x80) ? PAD_B : PAD_A;
            const std::size_t length = std::min<std::size_t>(header & 0x07, size - at);
            const std::vector<unsigned char> message(data + at, data + at + length);
            at += length;
            if (!system->send(device, message))
                fail("a connected device took no message");
            // Program Change is the one two-byte message delivered, with value 0.
            const bool program_change = message.size() == 2 && (message[0] & 0xF0) == 0xC0;
            if (message.size() < 3 && !program_change)
                continue;
            ++expected_received;
            const int third = program_change ? 0 : message[2];
            for (const QString &script : expected_runs(message[0], message[1], third, device))
                ++expected[script];
            // A value outside 0-127 lies outside the mapping's default range.
            if (message[0] >= 176 && message[0] <= 191 && message[1] == 1 && message[2] <= 127)
                last_value_sent = message[2];
        }
        const int received = received_so_far(recorder, expected_received);
        current = nullptr;
        if (received != expected_received)
            fail("a message was seen a wrong number of times");
        // Leaving the scope waits for the value workers.
    }

    if (recorder.received != expected_received)
        fail("a message was seen a wrong number of times");
    if (recorder.runs != expected)
        fail("the mappings that ran are not the ones the rules name");
    if (recorder.last_value != last_value_sent)
        fail("the last controller value run is not the last one sent");
    if (last_value_sent && recorder.value_runs < 1)
        fail("a passed value never ran");
    return 0;
}
