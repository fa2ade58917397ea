/*
 * Sorts the arguments into the program's own options, options left for Qt, and mistakes. One pass
 * from the left records the outcome in a CommandLine; printing and ending are up to the caller.
 * The first --help, --version or unknown option stops the pass, so nothing after it is looked at.
 */
#include "app/command_line.h"

#include "platform/key_route.h"
#include <QByteArray>

#include <cstring>
#include <utility>

namespace {

// The options Qt's application objects and its X11 platform read, and whether a value follows
// as the next argument (unless it is given after "=").
const std::pair<const char *, bool> TOOLKIT_OPTIONS[] = {
    {"platform", true}, {"platformpluginpath", true}, {"platformtheme", true}, {"plugin", true},
    {"qwindowgeometry", true}, {"geometry", true}, {"qwindowtitle", true}, {"title", true},
    {"qwindowicon", true}, {"icon", true}, {"session", true}, {"display", true}, {"name", true},
    {"style", true}, {"stylesheet", true}, {"reverse", false}, {"widgetcount", false},
    {"nograb", false}, {"dograb", false}, {"sync", false}, {"visual", true}, {"ncols", true},
    {"cmap", false}, {"qmljsdebugger", false}, {"testability", false}};

// How many arguments a toolkit option takes up (1 or 2), or 0 when it is not one.
int toolkit_option_length(const char *argument, bool has_next)
{
    QByteArray name(argument);
    // One or two leading dashes count alike: -style and --style both become "style".
    name = name.mid(name.startsWith("--") ? 2 : 1);
    const qsizetype equals = name.indexOf('=');
    const bool value_attached = equals >= 0;
    if (value_attached)
        name.truncate(equals);
    for (const auto &[known, takes_value] : TOOLKIT_OPTIONS) {
        // "-style Fusion" takes two arguments; "-style=Fusion", or "-style" as the last argument,
        // takes one.
        if (name == known)
            return takes_value && !value_attached && has_next ? 2 : 1;
    }
    return 0;
}

} // namespace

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
        if (std::strcmp(argv[i], "--background") == 0) {
            options.background = true;
            continue;
        }
        // Words without a dash, and a lone "-", are passed over without an error.
        if (argv[i][0] != '-' || argv[i][1] == '\0')
            continue;
        const int length = toolkit_option_length(argv[i], i + 1 < argc);
        if (length == 0) {
            options.print_and_exit = QStringLiteral("korvane: unknown option %1\n\n%2")
                                         .arg(QString::fromLocal8Bit(argv[i]), help_text());
            options.exit_status = 2;
            break;
        }
        // The loop adds the other one: a length of 2 skips the value too, so in "-title --help"
        // the second word is a title and prints no help.
        i += length - 1;
    }
    return options;
}

QString version_text()
{
    // The version is joined on at compile time, so KORVANE_VERSION must be a string literal.
    return QStringLiteral("korvane " KORVANE_VERSION);
}

QString help_text()
{
    // Asked for once, on the first call, and kept for later ones.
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
