#pragma once

#include "held_keyboard.h"

#include <string>
#include <vector>

// A small process that keeps a keyboard (the compositor's virtual keyboard, or a portal
// session) while keys are held. The desktop lets go of a keyboard's keys when the script that
// made it ends, and a key held on one keyboard does not shift the keys of another; so once a
// script holds a key, it and every later script type through this one keyboard until
// everything is let go, when the holder ends. A keyboard worth keeping (see HeldKeyboard) is
// kept until nothing has been typed for a while, and every script types through it.
class KeyHolder {
public:

    // Sends one request ("code", "text" or "toggle" and its fields) to the holder of this
    // Wayland display. False when none is running, or it ended before taking the request;
    // throws the holder's ActionError when the keys could not be pressed.
    static bool send(const std::vector<std::string> &request);
    // Starts the holder for this display, with the keyboard `make` opens (or finds one another
    // script started); false when it could not.
    static bool start(HeldKeyboard::Maker make);
    // True when a holder serves this display now.
    static bool running();

private:
    static std::string socket_path();
    [[noreturn]] static void run(int ready, HeldKeyboard::Maker make);
};
