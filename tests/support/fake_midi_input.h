#pragma once

#include "engine/midi_input.h"

#include <memory>

class FakeMidiSystem;

// An input of a FakeMidiSystem; everything it does is recorded and decided there.
class FakeMidiInput : public MidiInput {
public:
    explicit FakeMidiInput(std::shared_ptr<FakeMidiSystem> system);
    ~FakeMidiInput() override;
    FakeMidiInput(const FakeMidiInput &) = delete;
    FakeMidiInput &operator=(const FakeMidiInput &) = delete;

    QStringList port_names() override;
    void open_port(int index) override;
    void set_callback(Callback callback) override;
    void cancel_callback() override;
    void close_port() override;

private:
    std::shared_ptr<FakeMidiSystem> _system;
};
