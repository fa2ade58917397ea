#include "support/fake_midi_input.h"

#include "support/fake_midi_system.h"

FakeMidiInput::FakeMidiInput(std::shared_ptr<FakeMidiSystem> system) : _system(std::move(system))
{
    _system->_input_made(this);
}

FakeMidiInput::~FakeMidiInput()
{
    _system->_input_gone(this);
}

QStringList FakeMidiInput::port_names()
{
    return _system->_listed_names(this);
}

void FakeMidiInput::open_port(int index)
{
    _system->_open(this, index);
}

void FakeMidiInput::set_callback(Callback callback)
{
    _system->_set_callback(this, std::move(callback));
}

void FakeMidiInput::cancel_callback()
{
    _system->_cancel_callback(this);
}

void FakeMidiInput::close_port()
{
    _system->_close(this);
}
