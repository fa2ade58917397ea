#include "engine/midi_engine.h"
#include "ui/note_names.h"
#include "utils/console.h"
#include "utils/midi_message.h"

#include <QCoreApplication>
#include <QTimer>

#include <atomic>
#include <csignal>

namespace {

std::atomic<bool> interrupted{false};

void on_signal(int)
{
    interrupted = true;
}

// One row of the Live Monitor: time, kind, message, value, device.
QString monitor_row(int status, int note, int velocity, const QString &timestamp, const QString &device)
{
    const QString kind = classify_message(status, velocity);
    QString badge = QStringLiteral("OTHER");
    QString info = QStringLiteral("Data: %1").arg(note);
    if (kind == TRIGGER_NOTE_ON || kind == TRIGGER_NOTE_OFF) {
        badge = kind;
        info = QStringLiteral("%1 (%2)").arg(note).arg(note_name(note));
    } else if (kind == TRIGGER_CC) {
        badge = kind;
        info = QStringLiteral("CC#%1").arg(note);
    }
    return QStringLiteral("%1  %2  %3  %4  %5")
        .arg(timestamp, -8)
        .arg(badge, -8)
        .arg(info, -10)
        .arg(QStringLiteral("Velocity: %1").arg(velocity), -13)
        .arg(device);
}

void print_inputs(const QStringList &ports)
{
    print_line(QStringLiteral("Online MIDI inputs: %1").arg(ports.size()));
    for (const QString &port : ports)
        print_line(QStringLiteral("  ") + port);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    std::signal(SIGINT, on_signal);
    std::signal(SIGTERM, on_signal);

    MIDIEngine engine;
    engine.on_message = [](int status, int note, int velocity, const QString &timestamp, const QString &device) {
        print_line(monitor_row(status, note, velocity, timestamp, device));
    };
    engine.on_ports_changed = &print_inputs;
    engine.on_midi_status_changed = [](const QString &status, const QStringList &devices) {
        print_line(QStringLiteral("MIDI %1: %2").arg(status, devices.join(QStringLiteral(", "))));
    };
    print_inputs(engine.get_ports());
    print_line(QStringLiteral("Listening; press Ctrl+C to stop."));
    engine.start();

    QTimer watch_for_interrupt;
    QObject::connect(&watch_for_interrupt, &QTimer::timeout, &app, [&app] {
        if (interrupted)
            app.quit();
    });
    watch_for_interrupt.start(100);
    const int result = app.exec();
    engine.shutdown();
    return result;
}
