// Costs of the main window's lists, and whether the Live Monitor keeps up with a busy controller.
//   bench_ui [--seconds N] [--rate EVENTS_PER_SECOND]
// Run with QT_QPA_PLATFORM=offscreen (or under xvfb-run); figures go to standard output.
#include "ui/main_window.h"
#include "ui/styles.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QListWidget>
#include <QStackedWidget>
#include <QTextStream>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <time.h>
#include <vector>

namespace {

// Drives one MainWindow through three measurements and prints their figures to this stream: single
// log entries, full renders of the mapping list, and a timed flood of MIDI events from a second
// thread. Each measurement switches to the tab it needs and pumps the event loop itself, since no
// exec() runs here and queued calls, timers and painting would otherwise wait. The window is
// shared, so each one starts from what the previous one left.
QTextStream out(stdout);

MappingList sample_mappings(int count)
{
    MappingList mappings;
    for (int i = 0; i < count; ++i) {
        // Types repeat every three records and triggers wrap at 128: i = 130 gives NOTE OFF,
        // trigger 2, locked, with id 131.
        const char *type = i % 3 == 0 ? "NOTE ON" : i % 3 == 1 ? "NOTE OFF" : "CC";
        Json record = {{"name", "Mapping " + std::to_string(i)}, {"type", type}, {"trigger", i % 128},
                       {"device", "nanoKONTROL2"}, {"device_locked", i % 2 == 0}};
        mappings.push_back({static_cast<std::uint64_t>(i + 1), record});
    }
    return mappings;
}

// Lets layout, deferred deletions and painting happen, as the event loop would.
void settle()
{
    // Outside a running event loop, processEvents does not by itself carry out deleteLater, so
    // those deletions are sent explicitly; otherwise discarded widgets could pile up from round to
    // round.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// CPU time of the main thread: on a shared machine wall time mostly measures the neighbours.
qint64 thread_cpu_ns()
{
    // Counts the calling thread only, so it has to be called on the main thread; the flood's
    // sender thread is then left out.
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<qint64>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

double ms(qint64 ns)
{
    return static_cast<double>(ns) / 1e6;
}

// Builds the rows waiting for the next frame now, as the frame's timer would.
void show_pending_rows(MainWindow &window)
{
    // Restarting with 0 makes the timer due in the settle() below instead of after its remaining
    // delay. An idle timer is left alone.
    if (window.log_flush_timer->isActive())
        window.log_flush_timer->start(0);
    settle();
}

void bench_log_entry(MainWindow &window)
{
    window.switch_tab(1);
    // 150 entries overfill the 100 rows the report speaks of, so the entries timed one by one
    // below also pay for dropping the oldest row.
    for (int i = 0; i < 150; ++i)
        window.add_log_entry(144, i % 128, 100, "12:00:00", "nanoPAD2");
    show_pending_rows(window);

    const int rounds = 2000;
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < rounds; ++i)
        window.add_log_entry(144, i % 128, 100, "12:00:00", "nanoPAD2");
    // Read before any event is processed, so it holds the calls alone; the rows still waiting are
    // shown next, outside both measurements.
    const qint64 call_only = clock.nsecsElapsed();
    show_pending_rows(window);

    std::vector<qint64> with_loop;
    const qint64 cpu_start = thread_cpu_ns();
    for (int i = 0; i < rounds; ++i) {
        clock.restart();
        window.add_log_entry(176, i % 128, 64, "12:00:00", "nanoKONTROL2");
        show_pending_rows(window);
        with_loop.push_back(clock.nsecsElapsed());
    }
    // CPU time is a mean over all rounds, while wall time is kept per round: of the 2,000 sorted
    // samples, index 1000 is the median and 1980 the p99.
    const qint64 cpu_per_entry = (thread_cpu_ns() - cpu_start) / rounds;
    std::sort(with_loop.begin(), with_loop.end());
    out << QString("Live Monitor entry, 100 rows kept: add_log_entry call %1 ms wall (the row is added "
                   "at the next frame); one entry per frame, card built, row inserted, "
                   "oldest dropped, laid out and painted: %2 ms CPU, wall median %3 ms, p99 %4 ms\n")
               .arg(ms(call_only) / rounds, 0, 'f', 3)
               .arg(ms(cpu_per_entry), 0, 'f', 3)
               .arg(ms(with_loop[with_loop.size() / 2]), 0, 'f', 3)
               .arg(ms(with_loop[with_loop.size() * 99 / 100]), 0, 'f', 3);
    out.flush();
}

void bench_render(MainWindow &window)
{
    window.switch_tab(0);
    for (int count : {10, 100, 1000}) {
        const MappingList mappings = sample_mappings(count);
        // An untimed render first, so each timed round replaces a list of the same size, not the
        // one left by the previous count.
        window.render_mappings(mappings);
        settle();
        const int rounds = count >= 1000 ? 3 : 10;
        qint64 call_total = 0;
        qint64 full_total = 0;
        const qint64 cpu_start = thread_cpu_ns();
        for (int r = 0; r < rounds; ++r) {
            QElapsedTimer clock;
            clock.start();
            window.render_mappings(mappings);
            call_total += clock.nsecsElapsed();
            settle();
            // The clock was not restarted after the call, so this total includes the call as well
            // as the drawing.
            full_total += clock.nsecsElapsed();
        }
        const qint64 cpu = (thread_cpu_ns() - cpu_start) / rounds;
        out << QString("render_mappings %1: until drawn %4 ms CPU; wall: call %2 ms, until drawn %3 ms\n")
                   .arg(count, 4)
                   .arg(ms(call_total) / rounds, 0, 'f', 1)
                   .arg(ms(full_total) / rounds, 0, 'f', 1)
                   .arg(ms(cpu), 0, 'f', 1);
        out.flush();
    }
}

// Carries the signal that the flood emits, with parameters that fit add_log_entry so the two
// connect directly. As a Q_OBJECT class in a .cpp file it needs the bench_ui.moc include at the
// end.
class EventSource : public QObject {
    Q_OBJECT
signals:
    void midi_received(int status, int note, int velocity, const QString &timestamp, const QString &device_name);
};

void bench_flood(MainWindow &window, int seconds, int rate)
{
    window.switch_tab(1);
    window.log_list->clear();
    settle();

    EventSource source;
    // The signal is emitted on the sender thread; queuing copies its arguments into an event, so
    // the window is touched only on the main thread.
    QObject::connect(&source, &EventSource::midi_received, &window, &MainWindow::add_log_entry,
                     Qt::QueuedConnection);
    int received = 0;
    // Connected after add_log_entry, and queued calls arrive in connection order, so once received
    // reaches total, add_log_entry has run for each event too. It runs on the main thread, so a
    // plain int is enough.
    QObject::connect(&source, &EventSource::midi_received, &window, [&received] { ++received; },
                     Qt::QueuedConnection);

    // The longest gap between two turns of the event loop, seen by a 1 ms timer.
    QElapsedTimer clock;
    clock.start();
    qint64 last_tick = clock.nsecsElapsed();
    qint64 longest_gap = 0;
    int gaps_over_50ms = 0;
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    ticker.setInterval(1);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        longest_gap = std::max(longest_gap, now - last_tick);
        // Exactly 50 ms does not count: a 60 ms gap adds one here, while a 30 ms gap can only
        // raise longest_gap.
        gaps_over_50ms += now - last_tick > 50'000'000 ? 1 : 0;
        last_tick = now;
    });

    std::atomic<int> sent{0};
    std::atomic<bool> done{false};
    const int total = seconds * rate;
    std::thread sender([&] {
        using namespace std::chrono;
        const auto start = steady_clock::now();
        const auto step = nanoseconds(1'000'000'000LL / rate);
        for (int i = 0; i < total; ++i) {
            // Deadlines are reckoned from start, not from the last send, so one late wake-up does
            // not lower the rate: at 1,000 events per second, event 500 is due at 500 ms, and
            // overdue ones go out at once.
            std::this_thread::sleep_until(start + step * i);
            emit source.midi_received(i % 2 ? 176 : 144, i % 128, 64, QStringLiteral("12:00:00"),
                                      QStringLiteral("nanoKONTROL2"));
            sent.fetch_add(1);
        }
        // Set after the last emit, so once the main thread sees it, no further event will be
        // queued.
        done = true;
    });

    ticker.start();
    const qint64 cpu_start = thread_cpu_ns();
    // Reset here so that the setup above, including the thread's start, is not taken for a stall.
    last_tick = clock.nsecsElapsed();
    const qint64 flood_start = clock.nsecsElapsed();
    while (!done)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    const qint64 sending_ended = clock.nsecsElapsed();
    while (received < total)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    // The rows of the last turn are added once control is back in the event loop.
    const int expected_rows = std::min(total, MainWindow::LOG_LIMIT);
    while (window.log_list->count() < expected_rows)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    settle();
    const qint64 drained = clock.nsecsElapsed();
    const qint64 cpu_used = thread_cpu_ns() - cpu_start;
    ticker.stop();
    // The thread holds references to source, sent and done, so it must end before they go out of
    // scope.
    sender.join();

    out << QString("Flood of %1 events/s for %2 s (%3 sent): longest event-loop stall %4 ms "
                   "(%7 stalls over 50 ms); log drained %5 ms after the last event; %6 rows kept\n")
               .arg(rate)
               .arg(seconds)
               .arg(sent.load())
               .arg(ms(longest_gap), 0, 'f', 1)
               .arg(ms(drained - sending_ended), 0, 'f', 1)
               .arg(window.log_list->count())
               .arg(gaps_over_50ms);
    out << QString("  main thread busy %1 ms CPU in %2 s wall (%3 ms CPU per event)\n")
               .arg(ms(cpu_used), 0, 'f', 0)
               .arg(ms(drained - flood_start) / 1000.0, 0, 'f', 2)
               .arg(ms(cpu_used) / std::max(1, sent.load()), 0, 'f', 3);
    out.flush();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption seconds_opt("seconds", "Length of the flood.", "N", "10");
    const QCommandLineOption rate_opt("rate", "Events per second in the flood.", "N", "1000");
    parser.addOptions({seconds_opt, rate_opt});
    parser.process(app);

    app.setStyleSheet(get_global_style());
    MainWindow window;
    window.show();
    QElapsedTimer warm_up;
    warm_up.start();
    // Gives the first show, styling and painting 300 ms, so that they are not charged to the first
    // benchmark.
    while (warm_up.elapsed() < 300)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);

    bench_log_entry(window);
    bench_render(window);
    // With the default options this sends 10 x 1000 = 10,000 events.
    bench_flood(window, parser.value(seconds_opt).toInt(), parser.value(rate_opt).toInt());
    return 0;
}

#include "bench_ui.moc"
