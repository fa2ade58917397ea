// korvane_preview [--light] [--tab 0|1] [--size WxH] [--screenshot FILE]
// Shows the main window filled with sample mappings and monitor events. With --screenshot it
// saves the window to FILE once it has been drawn and quits.
#include "ui/main_window.h"
#include "ui/styles.h"
#include "ui/theme.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QPalette>
#include <QTextStream>
#include <QTimer>

namespace {

MappingList sample_mappings()
{
    const char *const records[] = {
        R"({"name": "Play / Pause", "type": "NOTE ON", "trigger": 36, "device": "nanoPAD2", "device_locked": true})",
        R"({"name": "Next track", "type": "NOTE ON", "trigger": 61})",
        R"({"name": "Mute on release", "type": "NOTE OFF", "trigger": 60, "device": "Keystation 49"})",
        R"({"name": "Master volume", "type": "CC", "trigger": 7, "cc_min": 0, "cc_max": 127, "device": "nanoKONTROL2"})",
        R"({"name": "Broken script", "type": "CC", "trigger": 21, "cc_min": 10, "cc_max": 5})",
        R"({"name": "A mapping with a rather long name that has to be cut somewhere on a narrow window", "trigger": 127, "device": "A controller with a very long port name indeed"})",
        R"({})",
    };
    MappingList mappings;
    std::uint64_t identity = 1;
    for (const char *record : records)
        mappings.push_back({identity++, Json::parse(record)});
    return mappings;
}

void add_sample_events(MainWindow &window)
{
    struct Event {
        int status, note, velocity;
        const char *time, *device;
    };
    const Event events[] = {
        {144, 36, 100, "14:03:21", "nanoPAD2"},       {128, 36, 0, "14:03:22", "nanoPAD2"},
        {176, 7, 64, "14:03:24", "nanoKONTROL2"},     {144, 60, 0, "14:03:25", "Keystation 49"},
        {224, 0, 64, "14:03:26", "Keystation 49"},    {191, 127, 127, "14:03:27", "nanoKONTROL2"},
        {159, 127, 1, "14:03:27", "A controller with a very long port name indeed"},
    };
    for (const Event &e : events)
        window.add_log_entry(e.status, e.note, e.velocity, e.time, e.device);
}

void apply_palette(QApplication &app)
{
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(active_theme.CLR_BG));
    palette.setColor(QPalette::Base, QColor(active_theme.CLR_SURFACE));
    palette.setColor(QPalette::AlternateBase, QColor(active_theme.CLR_BG));
    palette.setColor(QPalette::Button, QColor(active_theme.CLR_BG));
    palette.setColor(QPalette::WindowText, QColor(active_theme.CLR_TEXT));
    palette.setColor(QPalette::Text, QColor(active_theme.CLR_TEXT));
    palette.setColor(QPalette::ButtonText, QColor(active_theme.CLR_TEXT));
    palette.setColor(QPalette::Highlight, QColor(active_theme.CLR_ACCENT));
    app.setPalette(palette);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption light({"l", "light"}, "Use the light appearance.");
    const QCommandLineOption tab({"t", "tab"}, "View to show: 0 mappings, 1 Live Monitor.", "index", "0");
    const QCommandLineOption size({"s", "size"}, "Window size.", "WxH", "1000x700");
    const QCommandLineOption shot({"o", "screenshot"}, "Save the window to this file and quit.", "file");
    const QCommandLineOption status({"m", "midi-status"}, "MIDI status to show.", "status", "ready");
    parser.addOptions({light, tab, size, shot, status});
    parser.process(app);

    active_theme.reinit(!parser.isSet(light));
    apply_palette(app);
    app.setStyleSheet(get_global_style(active_theme));

    MainWindow window;
    window.set_logo(QStringLiteral(KORVANE_ASSETS_DIR "/Logo_Grey.svg"));
    window.render_mappings(sample_mappings(), {{4, false}});
    window.update_midi_status(parser.value(status), {"nanoPAD2", "nanoKONTROL2"});
    add_sample_events(window);
    window.switch_tab(parser.value(tab).toInt());
    const QStringList dims = parser.value(size).split('x');
    if (dims.size() == 2)
        window.resize(dims[0].toInt(), dims[1].toInt());
    window.show();

    if (parser.isSet(shot)) {
        const QString file = parser.value(shot);
        QTimer::singleShot(500, &window, [&window, file] {
            const bool saved = window.grab().save(file);
            QTextStream(stdout) << (saved ? "saved " : "could not save ") << file << " ("
                                << window.width() << "x" << window.height() << ")\n";
            QApplication::exit(saved ? 0 : 1);
        });
    }
    return app.exec();
}
