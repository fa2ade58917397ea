// Start-up to a visible window that answers, as the program does it: the profile is read,
// the mapping list drawn (its first slice; the rest follows while the window answers), MIDI
// is brought up and the main window is shown. "Answers" means the event loop has run a
// posted call after the window was exposed. The baseline is an empty main window shown the
// same way in the same run. Also given: the time until every card is in place, and the
// longest stall of the event loop (1 ms heartbeat) from the show until then.
//
//     bin/bench_startup [repeats] [--jack]
//
// MIDI is the platform's own service. Without --jack, and with no ALSA sequencer, there is
// no MIDI service at all; --jack starts a private JACK server first (tests/support).
#include "event_loop_probe.h"

#include "app/app_controller.h"
#include "app/appearance.h"
#include "support/jack_server.h"
#include "ui/main_window.h"
#include "ui/mapping_list_builder.h"
#include "utils/console.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFont>
#include <QMainWindow>
#include <QTemporaryDir>
#include <QTextStream>
#include <QWindow>

#include <algorithm>
#include <vector>

namespace {

// Scripts differ from run to run, so that no run finds the checks of another in the cache.
void write_profile(int count, int run)
{
    Json mappings = Json::array();
    for (int i = 0; i < count; ++i) {
        mappings.push_back(Json{{"name", "Pad " + std::to_string(i)},
                                {"type", "NOTE ON"},
                                {"trigger", i % 128},
                                {"script", "tell application \"System Events\" to key code 124 using {control down}\n"
                                           "set pad_number to " + std::to_string(run * 100000 + i)},
                                {"device", ""},
                                {"device_locked", false}});
    }
    QFile file(PROFILE_PATH());
    if (file.open(QIODevice::WriteOnly))
        file.write(QByteArray::fromStdString(Json{{"mappings", mappings}}.dump(4)));
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double ms_since(const QElapsedTimer &timer)
{
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

// Shown, exposed, and a call posted after that has run.
void wait_until_answering(QWidget *window)
{
    window->show();
    while (!window->windowHandle() || !window->windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    bool answered = false;
    QTimer::singleShot(0, window, [&answered] { answered = true; });
    while (!answered)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setFont(QFont(QStringLiteral(".AppleSystemUIFont"), 13));
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setQuitOnLastWindowClosed(false);
    const QStringList args = app.arguments();
    const int repeats = args.size() > 1 && args[1] != QLatin1String("--jack") ? std::max(1, args[1].toInt()) : 5;
    set_line_sink([](const QString &) {});
    handle_theme_change(ColorScheme::Dark);

    JackServer jack;
    if (args.contains(QStringLiteral("--jack")) && jack.start() != JackServer::Started) {
        QTextStream(stderr) << "JACK server did not start: " << jack.error() << '\n';
        return 1;
    }
    QTextStream out(stdout);
    if (jack.running())
        out << "MIDI service: a private JACK server\n";
    else
        out << "MIDI service: no JACK server started here; ALSA sequencer "
            << (QFile::exists(QStringLiteral("/dev/snd/seq")) ? "present" : "absent (no MIDI service at all)") << "\n";
    out << "what | median ms to a window that answers | median ms until every card is in | "
           "median longest stall after the show, ms\n";

    std::vector<double> baseline;
    for (int run = 0; run < repeats; ++run) {
        QElapsedTimer timer;
        timer.start();
        QMainWindow window;
        window.resize(1000, 700);
        wait_until_answering(&window);
        baseline.push_back(ms_since(timer));
    }
    out << QString::asprintf("empty main window (baseline) | %8.1f | - | -\n", median(baseline));
    out.flush();

    int run_number = 0;
    for (const int count : {0, 100, 1000}) {
        std::vector<double> answering;
        std::vector<double> complete;
        std::vector<double> stalls;
        for (int run = 0; run < repeats; ++run) {
            QTemporaryDir home;
            qputenv("HOME", home.path().toUtf8());
            write_profile(count, ++run_number);

            QElapsedTimer timer;
            timer.start();
            AppController controller(&app);
            EventLoopProbe probe;
            probe.start();
            wait_until_answering(controller.window);
            answering.push_back(ms_since(timer));
            while (!controller.window->mapping_builder->finished())
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            complete.push_back(ms_since(timer));
            stalls.push_back(probe.longest_ms());
            controller.shutdown();
        }
        out << QString::asprintf("%d mappings | %8.1f | %8.1f | %6.1f\n", count, median(answering),
                                 median(complete), median(stalls));
        out.flush();
    }
    return 0;
}
