/*
 * Wraps an RtMidi output on JACK whose virtual port opens on construction. The _plugged flag makes
 * a repeated plug() or unplug() do nothing, so opening and closing strictly alternate.
 */
#include "support/virtual_midi_device.h"

VirtualMidiDevice::VirtualMidiDevice(const QString &client_name, const QString &port_name)
    : _client_name(client_name), _port_name(port_name), _output(RtMidi::UNIX_JACK, client_name.toStdString())
{
    plug();
}

void VirtualMidiDevice::plug()
{
    if (_plugged)
        return;
    _output.openVirtualPort(_port_name.toStdString());
    _plugged = true;
}

void VirtualMidiDevice::unplug()
{
    if (!_plugged)
        return;
    _output.closePort();
    _plugged = false;
}

void VirtualMidiDevice::send(const std::vector<unsigned char> &message)
{
    _output.sendMessage(&message);
}
