// A fader flood inside one process: 2,000 Control Change messages a second for 10 s
// through the trigger dispatch, into the Live Monitor and into a value-passing mapping
// whose script takes about 50 ms. Reports the longest event-loop stall, the runs, the
// runs in flight at once, and the CPU time and peak memory of the process.
//
//     QT_QPA_PLATFORM=offscreen build/bin/bench_monitor_flood [messages_per_second] [seconds]
#include "app/trigger_dispatch.h"
#include "ui/main_window.h"
#include "utils/applescript.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <thread>

#include <sys/resource.h>

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

namespace {

// User plus system time of all threads. RUSAGE_SELF leaves out child processes, so a shell started
// by a script is not in the figure.
double cpu_seconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval &t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Linux gives ru_maxrss in KiB. It is the peak since the process started, so it includes building
// the window.
long peak_rss_kib()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Shared by the threads that run scripts and by main; the mutex guards all the fields.
struct Runs {
    std::mutex mutex;
    int started = 0;
    int in_flight = 0;
    int most_in_flight = 0;
    // No MIDI value is negative, so -1 in the report means that no script ran.
    int last_value = -1;
    int failures = 0;
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // The lower bound of 1 also protects the division by rate that gives the send interval.
    const int rate = argc > 1 ? std::max(1, std::atoi(argv[1])) : 2000;
    const int seconds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 10;
    QTextStream out(stdout);

    MainWindow window;
    window.show();
    window.switch_tab(1);

    Runs runs;
    // Held by pointer so that main can destroy it at a chosen point, before it reads the figures
    // in runs.
    auto dispatch = std::make_unique<TriggerDispatch>();
    dispatch->mappings.push_back(make_mapping(
        Json{{"type", "CC"}, {"trigger", 7}, {"script", "do shell script \"sleep 0.05\""}, {"pass_value", true}}));
    dispatch->mappings_changed();
    // Counts a run in, runs the script, then counts it out. The mutex is released while the script
    // runs; held throughout, it would let only one run through at a time and most_in_flight could
    // not pass 1.
    dispatch->run_script_with_value = [&runs](const QString &script, int value) {
        {
            std::lock_guard<std::mutex> hold(runs.mutex);
            ++runs.started;
            runs.most_in_flight = std::max(runs.most_in_flight, ++runs.in_flight);
            runs.last_value = value;
        }
        const ScriptResult result = run_applescript(script, value);
        std::lock_guard<std::mutex> hold(runs.mutex);
        --runs.in_flight;
        runs.failures += result.success ? 0 : 1;
        return result;
    };
    // Messages are handled on the sender thread, and widgets may be touched only on the GUI
    // thread, so each signal is queued to the window's event loop.
    QObject::connect(dispatch.get(), &TriggerDispatch::midi_received, &window, &MainWindow::add_log_entry,
                     Qt::QueuedConnection);
    int shown = 0;
    // Runs on the GUI thread, where shown is also read, so a plain int is enough. It is connected
    // after add_log_entry and so is called after it for each message: when shown reaches total,
    // the monitor has handled them all.
    QObject::connect(dispatch.get(), &TriggerDispatch::midi_received, &window,
                     [&shown](int, int, int, const QString &, const QString &) { ++shown; }, Qt::QueuedConnection);

    // A precise 1 ms tick: any gap much longer than that is time the event loop was busy.
    QElapsedTimer since_tick;
    qint64 longest_gap_us = 0;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    tick.setInterval(1);
    // Compares the time since the previous tick with the longest so far: a tick that comes 40 ms
    // after the last one raises the gap to 40,000 us.
    QObject::connect(&tick, &QTimer::timeout, &window, [&] {
        longest_gap_us = std::max(longest_gap_us, since_tick.nsecsElapsed() / 1000);
        since_tick.restart();
    });

    const int total = rate * seconds;
    // Cleared by the sender thread and polled by the GUI thread's timer.
    std::atomic<bool> sending{true};
    const double cpu_before = cpu_seconds();
    const auto started = Clock::now();
    std::thread sender([&] {
        auto next = Clock::now();
        // 2,000 messages a second give 500,000 ns between two sends.
        const auto interval = std::chrono::nanoseconds(1'000'000'000LL / rate);
        // The value climbs by one per message and wraps from 127 to 0. With 20,000 messages the
        // first is 127 - 19,999 % 128 = 96 and the last is 127, which the report compares with the
        // last value run.
        for (int n = 0; n < total; ++n) {
            // Waits for a fixed point in time, not for a length of time, so a late send does not
            // delay the later ones and the average rate holds.
            std::this_thread::sleep_until(next);
            next += interval;
            // Sweeps up and down, ending on 127.
            dispatch->handle_midi_input(0xB0, 7, 127 - (total - 1 - n) % 128, QStringLiteral("12:00:00"),
                                       QStringLiteral("Fader"));
        }
        sending = false;
    });
    // Started before the timer, so the first tick has a valid time to measure from.
    since_tick.start();
    tick.start();
    QTimer done;
    // Leaves the event loop only when the sender is done and the GUI has caught up. It checks
    // every 50 ms, so the wall time can come out that much longer.
    QObject::connect(&done, &QTimer::timeout, &app, [&] {
        if (!sending && shown == total)
            app.quit();
    });
    done.start(50);
    app.exec();
    // The sender uses main's local variables, so it must end before they go.
    sender.join();
    const double wall = std::chrono::duration<double>(Clock::now() - started).count();
    const double cpu = cpu_seconds() - cpu_before;
    tick.stop();
    // Waits for the value worker, so the last run is over.
    dispatch.reset();

    out << QStringLiteral("%1 CC messages at %2/s, script of about 50 ms with the value passed\n").arg(total).arg(rate);
    // The list may hold fewer rows than were shown, so both numbers are printed.
    out << QStringLiteral("  shown in the monitor   %1 of %2 (rows kept: %3)\n")
               .arg(shown)
               .arg(total)
               .arg(window.log_list->count());
    out << QStringLiteral("  longest event-loop stall  %1 ms\n").arg(static_cast<double>(longest_gap_us) / 1000.0, 0, 'f', 1);
    out << QStringLiteral("  CPU %1 s in %2 s (%3 %), peak memory %4 MiB\n")
               .arg(cpu, 0, 'f', 2)
               .arg(wall, 0, 'f', 2)
               .arg(100.0 * cpu / wall, 0, 'f', 0)
               .arg(static_cast<double>(peak_rss_kib()) / 1024.0, 0, 'f', 1);
    out.flush();
    {
        std::lock_guard<std::mutex> hold(runs.mutex);
        out << QStringLiteral("  runs %1, most in flight at once %2, failed %3, last value run %4 (last sent 127)\n")
                   .arg(runs.started)
                   .arg(runs.most_in_flight)
                   .arg(runs.failures)
                   .arg(runs.last_value);
    }
    out.flush();
    return 0;
}
