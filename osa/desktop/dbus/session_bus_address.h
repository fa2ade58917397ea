#pragma once

#include <string>

// Where the session bus is: DBUS_SESSION_BUS_ADDRESS, else the desktop's usual socket in
// $XDG_RUNTIME_DIR. Read on every connection (libdbus would cache it); with neither there is
// none, as libdbus must never launch a bus of its own.
class SessionBusAddress {
public:
    // "" when there is no session bus.
    static std::string find();
};
