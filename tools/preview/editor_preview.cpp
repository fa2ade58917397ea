// korvane_editor_preview [--light] [--size WxH|min] [--scroll PIXELS] [--listening] [--trigger TEXT]
//                        [--screenshot FILE]
// Shows a mapping editor for a Control Change mapping, for checking the look by eye.
// With --screenshot it saves the editor to FILE once it has been drawn and quits.
#include "ui/editor_dialog.h"
#include "ui/styles.h"
#include "ui/theme.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QLineEdit>
#include <QFont>
#include <QPalette>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleFactory>
#include <QTextStream>
#include <QTimer>

namespace {

void apply_look(QApplication &app)
{
    QPalette palette;
    const auto set = [&palette](QPalette::ColorRole role, const QString &colour) {
        palette.setColor(role, QColor(colour));
    };
    set(QPalette::Window, active_theme.CLR_BG);
    set(QPalette::WindowText, active_theme.CLR_TEXT);
    set(QPalette::Base, active_theme.CLR_SURFACE);
    set(QPalette::AlternateBase, active_theme.CLR_BG);
    set(QPalette::ToolTipBase, active_theme.CLR_SURFACE);
    set(QPalette::ToolTipText, active_theme.CLR_TEXT);
    set(QPalette::Text, active_theme.CLR_TEXT);
    set(QPalette::Button, active_theme.CLR_BG);
    set(QPalette::ButtonText, active_theme.CLR_TEXT);
    set(QPalette::Link, active_theme.CLR_ACCENT);
    set(QPalette::Highlight, active_theme.CLR_ACCENT);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(active_theme.CLR_MUTED));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(active_theme.CLR_MUTED));
    app.setPalette(palette);
    app.setStyleSheet(get_global_style(active_theme));
}

Json sample_record()
{
    return Json::parse(R"json({"name": "Master volume", "type": "CC", "trigger": 7,
        "script": "set volume output volume (midi_value / 127 * 100)",
        "device": "nanoKONTROL2", "device_locked": true, "cc_min": 0, "cc_max": 127,
        "pass_value": true})json");
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    app.setFont(QFont(QStringLiteral(".AppleSystemUIFont"), 13));
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption light({"l", "light"}, "Use the light appearance.");
    const QCommandLineOption size({"s", "size"}, "Editor size; 'min' for its minimum size.", "WxH");
    const QCommandLineOption shot({"o", "screenshot"}, "Save the editor to this file and quit.", "file");
    const QCommandLineOption scroll({"c", "scroll"}, "Scroll the guidance panel down.", "pixels");
    const QCommandLineOption listening({"i", "listening"}, "Turn MIDI learn and recording on.");
    const QCommandLineOption trigger({"t", "trigger"}, "Type this trigger and press Save Mapping.", "text");
    parser.addOptions({light, size, shot, scroll, listening, trigger});
    parser.process(app);

    active_theme.reinit(!parser.isSet(light));
    apply_look(app);

    MappingEditorDialog editor(nullptr, sample_record(), {QStringLiteral("nanoKONTROL2"),
                                                          QStringLiteral("Keystation 49")});
    editor.show();
    if (parser.isSet(size)) {
        const QString wanted = parser.value(size);
        const QStringList parts = wanted.split(QLatin1Char('x'));
        editor.resize(wanted == QLatin1String("min") || parts.size() != 2
                          ? editor.minimumSize()
                          : QSize(parts[0].toInt(), parts[1].toInt()));
    }
    if (parser.isSet(listening)) {
        editor.learn_btn->click();
        editor.shortcut_btn->click();
    }
    if (parser.isSet(trigger)) {
        editor.trigger_input->setText(parser.value(trigger));
        editor.save_btn->click();
    }
    if (parser.isSet(scroll)) {
        QTimer::singleShot(0, &editor, [&editor, pixels = parser.value(scroll).toInt()] {
            editor.findChild<QScrollArea *>()->verticalScrollBar()->setValue(pixels);
        });
    }
    if (parser.isSet(shot)) {
        // Long enough for the syntax check to answer, so the status line shows a result.
        QTimer::singleShot(2500, &editor, [&editor, file = parser.value(shot)] {
            QTextStream(stdout) << "size " << editor.width() << "x" << editor.height()
                                << ", minimum " << editor.minimumWidth() << "x"
                                << editor.minimumHeight() << "\n";
            editor.grab().save(file);
            QApplication::quit();
        });
    }
    return app.exec();
}
