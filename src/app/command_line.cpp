#include "app/command_line.h"

#include "platform/key_route.h"

#include <cstring>

CommandLine read_command_line(int argc, const char *const *argv)
{
    CommandLine options;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            options.print_and_exit = help_text();
            break;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            options.print_and_exit = version_text();
            break;
        }
        if (std::strcmp(argv[i], "--background") == 0)
            options.background = true;
    }
    return options;
}

QString version_text()
{
    return QStringLiteral("korvane " KORVANE_VERSION);
}

QString help_text()
{
    static const QString route = key_route_text();
    return QStringLiteral(
        "Usage: korvane [--background] [toolkit options]\n"
        "\n"
        "Turns MIDI keyboards, pads and faders into triggers for scripts.\n"
        "\n"
        "Options:\n"
        "  --background  start with the tray icon only; the window stays hidden\n"
        "                until it is asked for (tray menu, or starting korvane again)\n"
        "  -h, --help    print this help and end\n"
        "  --version     print the version and end\n"
        "\n"
        "Other options go to Qt, for example -platform offscreen or -style Fusion.\n"
        "Mappings are kept in ~/.midi_app_profile.json.")
        + (route.isEmpty() ? QString() : QStringLiteral("\n") + route);
}
