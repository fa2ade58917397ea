#pragma once

// The desktop's dark style (the color-scheme setting GNOME, GTK and the settings portal
// share) and its screen saver.
class DesktopAppearance {
public:
    static bool dark_mode();
    static void set_dark_mode(bool dark);
    static void start_screen_saver();
};
