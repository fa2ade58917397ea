/*
 * Adapts RtMidi's input to the engine's interface: ports are listed under stable names, and a
 * static function turns the library's C-style callback into a call of the stored one.
 */
#include "engine/rtmidi_input.h"

#include <QRegularExpression>

RtMidiInput::RtMidiInput(RtMidi::Api api) : _input(api)
{
}

std::unique_ptr<MidiInput> RtMidiInput::create(RtMidi::Api api)
{
    return std::make_unique<RtMidiInput>(api);
}

QString RtMidiInput::stable_port_name(const std::string &library_name, RtMidi::Api api)
{
    const QString name = QString::fromStdString(library_name);
    if (api != RtMidi::LINUX_ALSA)
        return name;
    // Under ALSA, "Pad:Pad MIDI 1 24:0" becomes "Pad:Pad MIDI 1".
    static const QRegularExpression address(QStringLiteral(" \\d+:\\d+$"));
    return QString(name).remove(address);
}

QStringList RtMidiInput::port_names()
{
    // Asks for the interface in use, since the constructor may have been given an unspecified one.
    const RtMidi::Api api = _input.getCurrentApi();
    QStringList names;
    const unsigned int count = _input.getPortCount();
    for (unsigned int i = 0; i < count; ++i)
        names.append(stable_port_name(_input.getPortName(i), api));
    return names;
}

void RtMidiInput::open_port(int index)
{
    _input.openPort(static_cast<unsigned int>(index));
}

void RtMidiInput::set_callback(Callback callback)
{
    // Stored before registration, because a message may arrive as soon as the library knows the
    // callback.
    _callback = std::move(callback);
    _input.setCallback(&RtMidiInput::_deliver, this);
}

void RtMidiInput::cancel_callback()
{
    _input.cancelCallback();
}

void RtMidiInput::close_port()
{
    _input.closePort();
}

void RtMidiInput::_deliver(double, std::vector<unsigned char> *message, void *self)
{
    static_cast<RtMidiInput *>(self)->_callback(*message);
}
