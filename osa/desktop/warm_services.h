#pragma once

#include <memory>

class DBusSession;
class KeySender;
class VolumeControl;

// Connections opened ahead by a process that waits for its one script (the warm runner's
// spare): the session bus, the keyboard's display and the sound server. The script's
// DesktopActions takes them over, so its actions only send. Each is taken once; none is
// handed over when the script's environment names other services than the one they were
// opened for, and each is then opened on first use as usual.
class WarmServices {
public:
    // Loads the services' libraries without connecting: a process that forks scripts (the
    // warm runner) does this once, so a script it forks only connects.
    static void load();
    // Opens what can be opened now; what cannot is left for first use, silently.
    static void open();

    // Null when nothing fitting was opened ahead.
    static std::unique_ptr<DBusSession> take_bus();
    static std::unique_ptr<KeySender> take_keyboard();
    static std::unique_ptr<VolumeControl> take_mixer();
};
