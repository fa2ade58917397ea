/*
 * Reads and sets the dark style through gsettings and starts the screen saver through command-line
 * tools.
 */
#include "desktop_appearance.h"

#include "desktop_command.h"

namespace {

const char *const kSchema = "org.gnome.desktop.interface";

} // namespace

bool DesktopAppearance::dark_mode()
{
    const std::string out = DesktopCommand::run({{"gsettings", "get", kSchema, "color-scheme"}}, "dark mode",
                                                "libglib2.0-bin");
    // gsettings prints the value in quotes, as 'prefer-dark', so the text is searched rather than
    // compared; "default" reads as false.
    return out.find("prefer-dark") != std::string::npos;
}

void DesktopAppearance::set_dark_mode(bool dark)
{
    DesktopCommand::run({{"gsettings", "set", kSchema, "color-scheme", dark ? "prefer-dark" : "default"}},
                        "set dark mode", "libglib2.0-bin");
}

void DesktopAppearance::start_screen_saver()
{
    // With --print-reply, dbus-send waits for the answer, so its exit status shows whether the
    // call worked.
    DesktopCommand::run_any({{"dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.ScreenSaver",
                              "/org/freedesktop/ScreenSaver", "org.freedesktop.ScreenSaver.SetActive", "boolean:true"},
                             {"xdg-screensaver", "activate"},
                             {"xset", "s", "activate"}},
                            "start current screen saver", "xdg-utils");
}
