// A pad's light, round trip: Note On sent by a controller on a private JACK server, the
// script run by Korvane's own dispatch and script runner, its result sent back as a Note On
// and seen by the controller. Beside it, in turn with it, Note On to script start (the
// script's first command stamps the time), so both are measured under the same load.
//
//     build/bin/bench_feedback [presses]      (200 by default, one every 100 ms)

#include "app/trigger_dispatch.h"
#include "engine/midi_engine.h"
#include "platform/linux/jack_midi_service.h"
#include "support/jack_server.h"
#include "support/virtual_midi_controller.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <thread>
#include <vector>

#include <jack/jack.h>

using namespace std::chrono_literals;

namespace {

QTextStream out(stdout);

// Rounds to the nearest index, on its own sorted copy: 200 values at 0.99 give 197.01 + 0.5, so
// element 197. The min keeps the index inside the vector.
double percentile(std::vector<double> values, double fraction)
{
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    const auto at = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(at, values.size() - 1)];
}

// Wall-clock nanoseconds since the epoch, the same scale that "date +%s%N" writes in the stamping
// script. A steady clock could not be compared with those stamps.
long long realtime_ns()
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

QString load_average()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()).section(QLatin1Char(' '), 0, 2)
                                          : QStringLiteral("?");
}

// The count may be lower than presses, since a press without an answer adds no sample. The field
// width goes back to 0 after the label, or it would pad the figures too.
void report(const QString &what, const std::vector<double> &ms, int presses)
{
    out << qSetFieldWidth(44) << Qt::left << what << qSetFieldWidth(0) << QStringLiteral(" %1 of %2  median %3 ms  p99 %4 ms\n")
                                                                             .arg(ms.size())
                                                                             .arg(presses)
                                                                             .arg(percentile(ms, 0.5), 0, 'f', 2)
                                                                             .arg(percentile(ms, 0.99), 0, 'f', 2);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int presses = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
    // Removes itself with the stamp file when main returns.
    QTemporaryDir work;
    const QString stamps = work.filePath(QStringLiteral("started"));

    JackServer server;
    if (server.start(128) != JackServer::Started) {
        out << "JACK cannot run: " << server.error() << "\n";
        return 1;
    }
    VirtualMidiController pads(QStringLiteral("Bench Light Pads"));
    MidiEngineOptions options;
    options.service = std::make_shared<JackMidiService>();
    options.print = [](const QString &) {};
    MIDIEngine engine(options);
    TriggerDispatch dispatch;
    // The feedback object is fetched once and kept in the lambda, so a script's result goes
    // straight to it.
    dispatch.send_feedback = [feedback = engine.feedback()](const QString &device, const MidiBytes &message) {
        feedback->send(device, message);
    };
    {
        // The dispatch lock is held over all three additions and mappings_changed(), so the list
        // is complete before a message can be matched against it.
        QMutexLocker lock(&dispatch._dispatch_lock);
        dispatch.mappings.push_back(make_mapping(Json{{"type", "NOTE ON"}, {"trigger", 36}, {"feedback", true},
                                                      {"script", "return 127"}}));
        // The same light through a shell, as costly to start as the script that stamps its start.
        dispatch.mappings.push_back(make_mapping(Json{{"type", "NOTE ON"}, {"trigger", 37}, {"feedback", true},
                                                      {"script", "do shell script \"echo 127\""}}));
        // Has no feedback entry, so it is measured by its stamp alone. The >> appends, so each run
        // adds a line and keeps the earlier ones.
        dispatch.mappings.push_back(make_mapping(
            Json{{"type", "NOTE ON"}, {"trigger", 38},
                 {"script", QStringLiteral("do shell script \"date +%s%N >> %1\"").arg(stamps).toStdString()}}));
        dispatch.mappings_changed();
    }
    engine.on_message = [&dispatch](int status, int note, int velocity, const QString &timestamp, const QString &device) {
        dispatch.handle_midi_input(status, note, velocity, timestamp, device);
    };
    // The script runner is started before the engine, so it is there when the first message comes
    // in.
    start_script_runner();
    engine.start();
    // At most 200 waits of 50 ms, about 10 s.
    for (int i = 0; i < 200 && engine.get_connected_devices().isEmpty(); ++i)
        std::this_thread::sleep_for(50ms);
    if (engine.get_connected_devices().isEmpty()) {
        out << "the controller was not connected\n";
        return 1;
    }
    // One light first, so that the output is open before the measured presses.
    pads.send({0x90, 36, 100});
    std::this_thread::sleep_for(1s);
    // Throws away the light of the warm-up press; otherwise the first measured press would take it
    // for its own answer.
    pads.take_received();

    const QString load_before = load_average();
    std::vector<double> round_trip_ms;
    std::vector<double> shell_round_trip_ms;
    std::vector<long long> start_sent_ns;
    // Sends one press and polls for the light, up to 4,000 times 250 us, so at least 1 s; without
    // an answer it adds no sample. Polling does not blur the figure, because the difference uses
    // the time noted with the received message, not the moment the loop finds it.
    const auto light = [&pads](unsigned char note, std::vector<double> *ms) {
        // Taken before the send, so the cost of sending is part of the round trip.
        const std::uint64_t sent_us = jack_get_time();
        pads.send({0x90, note, 100});
        std::vector<VirtualMidiController::Received> lit;
        for (int wait = 0; wait < 4000 && lit.empty(); ++wait) {
            std::this_thread::sleep_for(250us);
            lit = pads.take_received();
        }
        if (!lit.empty())
            ms->push_back(static_cast<double>(lit.front().at_us - sent_us) / 1000.0);
        // Keeps a gap between one light and the next press.
        std::this_thread::sleep_for(50ms);
    };
    for (int press = 0; press < presses; ++press) {
        // All three kinds of press take turns in each round, so a change in machine load touches
        // them alike.
        light(36, &round_trip_ms);
        light(37, &shell_round_trip_ms);

        // Stored before the send and in rising order; the binary search below needs this vector
        // sorted.
        start_sent_ns.push_back(realtime_ns());
        pads.send({0x90, 38, 100});
        std::this_thread::sleep_for(100ms);
    }
    // Gives the last scripts time to write their stamps before the file is read.
    std::this_thread::sleep_for(1s);
    const QString load_after = load_average();

    std::vector<double> start_ms;
    QFile file(stamps);
    if (file.open(QIODevice::ReadOnly)) {
        const QList<QByteArray> lines = file.readAll().split('\n');
        // Runs may end out of order; each start is paired with the latest press before it.
        std::vector<long long> started;
        for (const QByteArray &line : lines) {
            // The file ends in a newline, so split() leaves an empty last piece, which would
            // otherwise count as a start at time 0.
            if (!line.trimmed().isEmpty())
                started.push_back(line.trimmed().toLongLong());
        }
        std::sort(started.begin(), started.end());
        for (const long long at : started) {
            // Finds the first press later than the start and steps back one. With presses at 0,
            // 100 and 200 ms, a start at 130 ms finds 200, steps back to 100 and counts as 30 ms.
            // A start before the first press has no partner and is left out.
            const auto after = std::upper_bound(start_sent_ns.begin(), start_sent_ns.end(), at);
            if (after != start_sent_ns.begin())
                start_ms.push_back(static_cast<double>(at - *(after - 1)) / 1e6);
        }
    }

    out << "JACK dummy driver, 48 kHz, 128 frames (2.7 ms), no real-time scheduling; load average " << load_before
        << " before, " << load_after << " after\n";
    report(QStringLiteral("Note On -> light seen by the controller"), round_trip_ms, presses);
    report(QStringLiteral("the same, the light from a shell command"), shell_round_trip_ms, presses);
    report(QStringLiteral("Note On -> script start"), start_ms, presses);
    // The engine's callback refers to dispatch, which is declared later and so destroyed first;
    // the engine is therefore shut down before main returns.
    engine.shutdown();
    return 0;
}
