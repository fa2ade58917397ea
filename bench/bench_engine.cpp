// Delivery latency of the MIDI engine against a bare RtMidi input on the same JACK
// server, and the cost of one watcher pass.
//
//     build/bin/bench_engine [messages]

#include "engine/midi_engine.h"
#include "engine/rtmidi_input.h"
#include "platform/linux/jack_midi_service.h"
#include "support/fake_midi_system.h"
#include "support/jack_server.h"
#include "support/virtual_midi_device.h"

#include <QCoreApplication>
#include <QTextStream>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <ctime>
#include <thread>
#include <vector>

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

namespace {

// Shared by both benchmarks and buffered, so the report lines may appear only when main flushes at
// the end.
QTextStream out(stdout);

// Clock ticks of the latest send. The sending thread writes it and the callbacks read it on other
// threads, hence the atomic; one value is enough because the loop waits for a message before it
// sends the next.
std::atomic<Clock::rep> sent_at{0};

// Dividing by 1000 takes the clock's ticks as nanoseconds, as steady_clock counts them on Linux:
// 2,500 ticks give 2.5 us.
double micros_since_sent()
{
    return static_cast<double>(Clock::now().time_since_epoch().count() - sent_at.load()) / 1000.0;
}

// Takes a copy because it sorts; the caller's vector keeps its order by message number. The index
// is cut down, not rounded: 2,000 values at 0.5 give 999.5, so element 999. An empty vector gives
// 0.0, which report prints beside n=0.
double percentile(std::vector<double> values, double fraction)
{
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1));
    return values[index];
}

void report(const char *path, const std::vector<double> &values)
{
    out << QStringLiteral("  %1  n=%2  median %3 us  p90 %4 us  p99 %5 us\n")
               .arg(QLatin1String(path), -22)
               .arg(values.size())
               .arg(percentile(values, 0.5), 0, 'f', 1)
               .arg(percentile(values, 0.9), 0, 'f', 1)
               .arg(percentile(values, 0.99), 0, 'f', 1);
}

// Latencies by message number; a message that never arrived keeps -1.
struct Arrivals {
    // Both vectors get their full size here, so the callbacks only write into existing slots and
    // nothing is reallocated while another thread is writing.
    explicit Arrivals(int messages)
        : bare(static_cast<std::size_t>(messages), -1.0), engine(static_cast<std::size_t>(messages), -1.0)
    {
    }
    std::vector<double> bare;
    std::vector<double> engine;
    // Slot that both callbacks fill. The sending loop sets it before the send, so a callback needs
    // no message number of its own.
    std::atomic<std::size_t> current{0};
    // Each flag is raised after its latency is stored, so once the sending loop sees it, the slot
    // is filled.
    std::atomic<bool> bare_seen{false};
    std::atomic<bool> engine_seen{false};
};

// Drops the -1 slots and with them the numbering, so results of two calls cannot be paired message
// by message.
std::vector<double> arrived(const std::vector<double> &latencies)
{
    std::vector<double> kept;
    for (double latency : latencies) {
        if (latency >= 0)
            kept.push_back(latency);
    }
    return kept;
}

// The last argument is the Arrivals pointer handed to setCallback. The time is taken first and the
// flag raised last.
void bare_callback(double, std::vector<unsigned char> *, void *data)
{
    auto *arrivals = static_cast<Arrivals *>(data);
    arrivals->bare[arrivals->current] = micros_since_sent();
    arrivals->bare_seen = true;
}

// Counts CPU time of all threads in the process, which lets bench_pass measure the watcher from
// the main thread.
double cpu_micros()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

void bench_latency(int messages)
{
    // Declared first and so destroyed last: the device and both inputs are gone before the server
    // is. Arrivals likewise stands before the two inputs whose callbacks write to it.
    JackServer server;
    if (server.start(64) != JackServer::Started) {
        out << "latency: JACK unavailable: " << server.error() << "\n";
        return;
    }
    VirtualMidiDevice device(QStringLiteral("Bench Device"));
    Arrivals arrivals(messages);

    RtMidiIn bare(RtMidi::UNIX_JACK, "Bench Bare Input");
    // Picks the bench device's port by its full name, since other ports may be listed on the
    // server too.
    for (unsigned int i = 0; i < bare.getPortCount(); ++i) {
        if (QString::fromStdString(bare.getPortName(i)) == device.port_name())
            bare.openPort(i);
    }
    bare.setCallback(&bare_callback, &arrivals);

    MidiEngineOptions options;
    options.service = std::make_shared<JackMidiService>();
    options.print = [](const QString &) {};
    MIDIEngine engine(std::move(options));
    // Does the same work as bare_callback, so the difference between the two figures comes from
    // the path to the callback. It is set before start(), so the first message already finds it.
    engine.on_message = [&arrivals](int, int, int, const QString &, const QString &) {
        arrivals.engine[arrivals.current] = micros_since_sent();
        arrivals.engine_seen = true;
    };
    engine.start();
    // The engine finds the device by itself, so sending waits until it reports one, for at most 20
    // s.
    const auto deadline = Clock::now() + 20s;
    while (engine.get_connected_devices().isEmpty() && Clock::now() < deadline)
        std::this_thread::sleep_for(10ms);

    for (int i = 0; i < messages; ++i) {
        // Slot and flags must be reset before the send; a reset after it could wipe out the mark
        // of a message that had already arrived.
        arrivals.current = static_cast<std::size_t>(i);
        arrivals.bare_seen = false;
        arrivals.engine_seen = false;
        sent_at = Clock::now().time_since_epoch().count();
        // Note On on channel 1 with velocity 100; the note runs through 0 to 127 and starts again.
        device.send({144, static_cast<unsigned char>(i % 128), 100});
        const auto give_up = Clock::now() + 200ms;
        while (!(arrivals.bare_seen && arrivals.engine_seen) && Clock::now() < give_up)
            std::this_thread::yield();
        // A message that missed the 200 ms gets another 100 ms to land in its own slot before
        // current moves on.
        if (!(arrivals.bare_seen && arrivals.engine_seen))
            std::this_thread::sleep_for(100ms);
        // Let the next send fall at a different point of the server's cycle.
        std::this_thread::sleep_for(std::chrono::microseconds(300 + (i * 97) % 1000));
    }
    // Both inputs are stopped before the vectors are read below.
    engine.shutdown();
    bare.cancelCallback();

    out << "Delivery latency, send on a virtual JACK port to the callback (period 64 frames at 48 kHz):\n";
    report("bare RtMidi callback", arrived(arrivals.bare));
    report("MIDIEngine on_message", arrived(arrivals.engine));
    // Both inputs read the same message in the same server cycle, one after the other.
    std::vector<double> added;
    // Uses the raw vectors, where equal indexes mean the same message, and skips a message that
    // either side missed.
    for (std::size_t i = 0; i < arrivals.bare.size(); ++i) {
        if (arrivals.bare[i] >= 0 && arrivals.engine[i] >= 0)
            added.push_back(arrivals.engine[i] - arrivals.bare[i]);
    }
    // The two figures can differ. With bare 10, 20, 30 and engine 25, 21, 32 the medians are 20
    // and 25, a difference of 5, while the differences per message are 15, 1 and 2, with median 2.
    out << QStringLiteral("  engine minus bare, median of medians: %1 us\n")
               .arg(percentile(arrived(arrivals.engine), 0.5) - percentile(arrived(arrivals.bare), 0.5), 0, 'f', 1);
    out << QStringLiteral("  engine minus bare, same message: median %1 us, p90 %2 us (n=%3)\n")
               .arg(percentile(added, 0.5), 0, 'f', 1)
               .arg(percentile(added, 0.9), 0, 'f', 1)
               .arg(added.size());
}

// Passes without change per second, counted through the scanner's listings.
void bench_pass(int ports)
{
    auto system = std::make_shared<FakeMidiSystem>();
    QStringList names;
    for (int i = 0; i < ports; ++i)
        names.append(QStringLiteral("Device %1").arg(i));
    system->set_port_names(names);
    MidiEngineOptions options;
    options.service = system;
    options.input_factory = system->input_factory();
    options.print = [](const QString &) {};
    options.poll_interval = 0ms;
    MIDIEngine engine(std::move(options));
    engine.start();
    // With 0 ports the condition is false at once, so the empty case does not wait here.
    while (engine.get_connected_devices().size() < ports)
        std::this_thread::sleep_for(1ms);
    // Lets the work of connecting die down, so that the counted passes are ones without change.
    std::this_thread::sleep_for(50ms);

    // The main thread sleeps meanwhile, so the process's CPU time is the watcher's.
    const int before = system->listings();
    const auto started = Clock::now();
    const double cpu_started = cpu_micros();
    std::this_thread::sleep_for(1s);
    // One listing counts as one pass. The lower bound of 1 keeps the divisions below from dividing
    // by zero.
    const int passes = std::max(1, system->listings() - before);
    const double cpu = cpu_micros() - cpu_started;
    const double elapsed = std::chrono::duration<double, std::micro>(Clock::now() - started).count();
    engine.shutdown();
    out << QStringLiteral("  %1 port(s): %2 us CPU, %3 us wall per pass (%4 passes)\n")
               .arg(ports, 2)
               .arg(cpu / passes, 0, 'f', 2)
               .arg(elapsed / passes, 0, 'f', 2)
               .arg(passes);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // Text that is not a number converts to 0 and so becomes 10 messages.
    const int messages = argc > 1 ? std::max(10, QString::fromLocal8Bit(argv[1]).toInt()) : 2000;
    bench_latency(messages);
    out << "Watcher pass without change, fake MIDI system:\n";
    for (int ports : {0, 1, 16})
        bench_pass(ports);
    out.flush();
    return 0;
}
