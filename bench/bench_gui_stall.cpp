// The longest time the GUI thread stays away from its event loop while the user saves one
// mapping, deletes one and switches the appearance, with a large mapping list. A 1 ms
// heartbeat timer measures it (bench/event_loop_probe.h); the baseline is the same
// heartbeat on an idle window, and on the same operations with an empty list.
//
//     bin/bench_gui_stall [mappings] [repeats]      (default 1000 mappings, 3 repeats)
#include "event_loop_probe.h"

#include "app/app_controller.h"
#include "app/appearance.h"
#include "ui/editor_dialog.h"
#include "ui/main_window.h"
#include "ui/mapping_list_builder.h"
#include "utils/console.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFont>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTextStream>
#include <QWindow>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

// Must run before the AppController is built, so that the controller finds this list, and after
// main has set HOME to the temporary folder. Triggers repeat after 128 mappings: mapping 130 gets
// trigger 2.
void write_profile(int count)
{
    Json mappings = Json::array();
    for (int i = 0; i < count; ++i) {
        mappings.push_back(Json{{"name", "Pad " + std::to_string(i)},
                                {"type", "NOTE ON"},
                                {"trigger", i % 128},
                                {"script", "tell application \"System Events\" to key code 124 using {control down}\n"
                                           "set pad_number to " + std::to_string(i)},
                                {"device", ""},
                                {"device_locked", false}});
    }
    // WriteOnly empties an existing file, so the second round replaces the empty list of the
    // first.
    QFile file(PROFILE_PATH());
    if (file.open(QIODevice::WriteOnly))
        file.write(QByteArray::fromStdString(Json{{"mappings", mappings}}.dump(4)));
}

// Lets time pass while events are still handled; a plain sleep would itself block the event loop.
void run_for(int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// The builder needs the event loop to go on, so this handles events between its checks.
void wait_until_built(AppController &controller)
{
    while (!controller.window->mapping_builder->finished())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// stall_ms is the longest gap the probe saw; complete_ms runs from queuing the operation until the
// list builder has finished.
struct Figure {
    double stall_ms;
    double complete_ms;
};

// The operation runs from inside the event loop, as a click's would.
Figure measure(AppController &controller, const std::function<void()> &operation)
{
    // Lets work left over from the previous step finish, so it is not charged to this operation.
    run_for(300);
    EventLoopProbe probe;
    probe.start();
    // The heartbeat is already beating when the operation starts, so a stall at its very beginning
    // is seen.
    run_for(50);
    QElapsedTimer clock;
    clock.start();
    QTimer::singleShot(0, &controller, operation);
    // The operation has to run before finished() is asked, or the builder could still answer for
    // the list built earlier.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    wait_until_built(controller);
    const double complete = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    // The completion time is already taken; the probe goes on for 200 ms to catch stalls that
    // follow the build.
    run_for(200);
    probe.stop();
    return {probe.longest_ms(), complete};
}

// Opens the dialog outside the measurement, so saves contain only the accept. It takes the last
// entry of open_dialogs, so edit_mapping must have added one; the cast gives null for a dialog of
// another type.
MappingEditorDialog *open_editor(AppController &controller, int index)
{
    controller.edit_mapping(index);
    run_for(300);
    return dynamic_cast<MappingEditorDialog *>(controller.open_dialogs.last().dialog);
}

// The two maxima are independent: {5, 40} and {9, 30} give {9, 40}, which no single run had. An
// empty vector gives zeros.
Figure worst(const std::vector<Figure> &figures)
{
    Figure result{0, 0};
    for (const Figure &f : figures) {
        result.stall_ms = std::max(result.stall_ms, f.stall_ms);
        result.complete_ms = std::max(result.complete_ms, f.complete_ms);
    }
    return result;
}

} // namespace

int main(int argc, char *argv[])
{
    // The platform is chosen when QApplication is constructed, so the default must be set before
    // that. A value the user has set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setFont(QFont(QStringLiteral(".AppleSystemUIFont"), 13));
    QApplication::setStyle(QStringLiteral("Fusion"));
    // Windows close between the rounds, and that must not end the application.
    QApplication::setQuitOnLastWindowClosed(false);
    const int count = argc > 1 ? std::max(0, QByteArray(argv[1]).toInt()) : 1000;
    const int repeats = argc > 2 ? std::max(1, QByteArray(argv[2]).toInt()) : 3;
    set_line_sink([](const QString &) {});
    // Starts in Dark, so the first measured switch, to Light, is a real change.
    handle_theme_change(ColorScheme::Dark);

    QTextStream out(stdout);
    out << "operation (worst of " << repeats << ") | mappings | longest GUI stall ms | until the list is complete ms\n";
    QTemporaryDir home;
    // Set before the first write_profile, so the benchmark works in a throwaway home folder.
    qputenv("HOME", home.path().toUtf8());

    for (const int mappings : {0, count}) {
        write_profile(mappings);
        AppController controller(&app);
        app.setProperty(CONTROLLER_PROPERTY, QVariant::fromValue<QObject *>(&controller));
        controller.window->show();
        // The window has no handle until its native window exists, and it paints only once
        // exposed; measuring earlier would count the first showing.
        while (!controller.window->windowHandle() || !controller.window->windowHandle()->isExposed())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        wait_until_built(controller);

        const auto report = [&](const char *what, const Figure &f) {
            out << QString::asprintf("%-28s | %8d | %20.1f | %29.1f\n", what, mappings, f.stall_ms, f.complete_ms);
            out.flush();
        };
        if (mappings == 0)
            report("idle window (baseline)", measure(controller, [] {}));

        std::vector<Figure> saves;
        std::vector<Figure> deletes;
        std::vector<Figure> switches;
        for (int r = 0; r < repeats; ++r) {
            if (mappings > 0) {
                // Edits the mapping in the middle, index 500 of 1,000. The delete below takes the
                // first one, so the list is one shorter after each repeat.
                MappingEditorDialog *editor = open_editor(controller, mappings / 2);
                // The number makes the name differ in each repeat, so each save changes something.
                editor->name_input->setText(QStringLiteral("Renamed %1").arg(r));
                saves.push_back(measure(controller, [editor] { editor->accept(); }));
                deletes.push_back(measure(controller, [&controller] { controller.delete_mapping(0); }));
            }
            // Each repeat goes to Light and back to Dark, so the next one starts from the same
            // appearance; the worst figure covers both directions.
            switches.push_back(measure(controller, [] { handle_theme_change(ColorScheme::Light); }));
            switches.push_back(measure(controller, [] { handle_theme_change(ColorScheme::Dark); }));
        }
        if (mappings > 0) {
            report("save one mapping", worst(saves));
            report("delete one mapping", worst(deletes));
        }
        report("switch appearance", worst(switches));
        // The property holds a plain pointer to the controller, which is destroyed at the end of
        // this round, so it is cleared first.
        app.setProperty(CONTROLLER_PROPERTY, QVariant());
        controller.shutdown();
    }
    return 0;
}
