// Start-up to the window shown, as the program does it: the profile is read, every
// script is compiled one after another on the main thread, MIDI is brought up and
// the main window is shown. Run with 0, 10 and 100 mappings.
//
//     bin/bench_startup [repeats]
//
// The script tools are the ones beside this program. MIDI uses the platform's own
// service: start a JACK server first (see bench/README.md), or the first MIDI
// initialisation alone waits through five failed probes.
#include "app/app_controller.h"
#include "ui/main_window.h"
#include "utils/console.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <QWindow>

#include <algorithm>
#include <vector>

namespace {

void write_profile(int count)
{
    Json mappings = Json::array();
    for (int i = 0; i < count; ++i) {
        mappings.push_back(Json{{"name", "Pad " + std::to_string(i)},
                                {"type", "NOTE ON"},
                                {"trigger", i % 128},
                                {"script", "tell application \"System Events\" to key code 124 using {control down}"},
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

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int repeats = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 5;
    set_line_sink([](const QString &) {});

    QTextStream out(stdout);
    out << "mappings | start-up to window shown, median ms | of which the compile pass, median ms\n";
    for (const int count : {0, 10, 100}) {
        std::vector<double> start_up;
        std::vector<double> compile_pass;
        for (int run = 0; run < repeats; ++run) {
            QTemporaryDir home;
            qputenv("HOME", home.path().toUtf8());
            write_profile(count);

            QElapsedTimer timer;
            timer.start();
            AppController controller(&app);
            controller.window->show();
            while (!controller.window->windowHandle() || !controller.window->windowHandle()->isExposed())
                QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            start_up.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);

            timer.restart();
            controller.refresh_mapping_list();
            compile_pass.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
            controller.shutdown();
        }
        out << QString::asprintf("%8d | %35.1f | %36.1f\n", count, median(start_up), median(compile_pass));
        out.flush();
    }
    return 0;
}
