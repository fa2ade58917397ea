#pragma once

#include "key_sender.h"

#include <memory>

// A keyboard that a key holder (see KeyHolder) can keep between scripts: it tells whether a
// key is still held, and gives the connection to wait on, so the holder ends when the desktop
// goes away.
class HeldKeyboard : public KeySender {
public:
    // Opens a keyboard in the process that calls it; nullptr when it cannot.
    using Maker = std::unique_ptr<HeldKeyboard> (*)();

    // True while a `key down` is not yet let go.
    virtual bool holds_keys() const = 0;
    // The connection, for a loop that waits on it; -1 when there is none yet.
    virtual int fd() const = 0;
    // Reads what arrived on the connection; false once the desktop is gone.
    virtual bool dispatch() = 0;
    // True when a keyboard is worth keeping between scripts even with nothing held: making a
    // new one costs the desktop more than a key does.
    virtual bool worth_keeping() const { return false; }
};
