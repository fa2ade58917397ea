/*
 * Adapts one MIDI input to a slot of the shared JACK hub. open_port() only remembers the source's
 * name; set_callback() then opens the slot, so it has to come second. Holding _hub keeps the
 * shared client open for as long as this input exists.
 */
#include "platform/linux/jack_midi_input.h"

#include "platform/linux/jack_input_hub.h"

#include <stdexcept>
#include <string>
#include <utility>

JackMidiInput::JackMidiInput() : _hub(JackInputHub::current())
{
}

JackMidiInput::~JackMidiInput()
{
    // The hub holds the address of _callback, so the slot must be closed before the members go.
    cancel_callback();
}

QStringList JackMidiInput::port_names()
{
    return _hub->source_names();
}

void JackMidiInput::open_port(int index)
{
    // The list is fetched afresh, so the index counts in the ports present now.
    const QStringList names = _hub->source_names();
    if (index < 0 || index >= names.size())
        throw std::runtime_error("no JACK MIDI port at position " + std::to_string(index));
    _source = names.at(index);
}

void JackMidiInput::set_callback(Callback callback)
{
    // The old slot is closed first, as JACK's thread could otherwise be calling _callback while it
    // is replaced.
    cancel_callback();
    _callback = std::move(callback);
    if (!_source.isEmpty())
        _slot = _hub->open(_source, &_callback);
}

void JackMidiInput::cancel_callback()
{
    if (_slot >= 0)
        _hub->close(_slot);
    // With -1 a second cancel does nothing.
    _slot = -1;
}

void JackMidiInput::close_port()
{
    cancel_callback();
    _source.clear();
}
