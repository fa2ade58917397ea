#pragma once

#include <string>
#include <vector>

// A small process that keeps a virtual keyboard while keys are held. A compositor lets go of a
// virtual keyboard's keys when the script that made it ends, and a key held on one keyboard
// does not shift the keys of another; so once a script holds a key, it and every later script
// type through this one keyboard until everything is let go, when the holder ends.
class KeyHolder {
public:
    // Sends one request ("code", "text" or "toggle" and its fields) to the holder of this
    // Wayland display. False when none is running, or it ended before taking the request;
    // throws the holder's ActionError when the keys could not be pressed.
    static bool send(const std::vector<std::string> &request);
    // Starts the holder for this display (or finds one another script started); false when it
    // could not.
    static bool start();

private:
    static std::string socket_path();
    [[noreturn]] static void run(int ready);
};
