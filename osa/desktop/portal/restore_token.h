#pragma once

#include <string>

// The token the remote desktop portal gives so that it need not ask the user again. It is kept
// in a file only its owner can read ($XDG_STATE_HOME/korvane/remote-desktop-token).
class RestoreToken {
public:
    // The kept token; empty when there is none.
    static std::string load();
    // Keeps `token`, replacing the one before; an empty token forgets it.
    static void save(const std::string &token);

private:
    static std::string path();
};
