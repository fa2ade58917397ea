#include "desktop_files.h"

#include "action_error.h"
#include "child_process.h"
#include "desktop_command.h"
#include "desktop_tools.h"

#include <cstring>

namespace {

// A file: address, with the characters an address cannot hold escaped.
std::string file_uri(const std::string &path)
{
    static const char kHex[] = "0123456789ABCDEF";
    std::string out = "file://";
    for (unsigned char c : path) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || std::strchr("/-._~", c)) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

std::string folder_of(const std::string &path)
{
    std::string p = path;
    while (p.size() > 1 && p.back() == '/')
        p.pop_back();
    const std::size_t slash = p.rfind('/');
    return slash == std::string::npos || slash == 0 ? "/" : p.substr(0, slash);
}

} // namespace

void DesktopFiles::reveal(const std::string &path)
{
    // The file manager's own interface selects the file; without one, its folder opens.
    DesktopCommand::run_any({{"dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.FileManager1",
                              "/org/freedesktop/FileManager1", "org.freedesktop.FileManager1.ShowItems",
                              "array:string:" + file_uri(path), "string:"},
                             {"xdg-open", folder_of(path)},
                             {"gio", "open", folder_of(path)}},
                            "reveal", "xdg-utils");
}

void DesktopFiles::open(const std::string &path)
{
    DesktopCommand::run_any({{"xdg-open", path}, {"gio", "open", path}}, "open", "xdg-utils");
}

void DesktopFiles::run_in_terminal(const std::string &command)
{
    // The command stays one argument of its own, read once by the shell as Terminal's shell
    // reads a typed line: text pasted around it would break on a final "&" or "# note". Its
    // own $1 is cleared first, as a fresh shell's is.
    const std::string script = "eval \"shift; $1\"; exec \"${SHELL:-sh}\"";
    static const char *const kTerminals[][2] = {
        {"xdg-terminal-exec", ""}, {"x-terminal-emulator", "-e"}, {"gnome-terminal", "--"}, {"konsole", "-e"},
        {"xfce4-terminal", "-x"}, {"kitty", ""}, {"alacritty", "-e"}, {"foot", ""}, {"xterm", "-e"},
    };
    if (!DesktopTools::graphical_session())
        DesktopTools::no_session("do script");
    for (const auto &terminal : kTerminals) {
        if (!DesktopTools::installed(terminal[0]))
            continue;
        std::vector<std::string> argv{terminal[0]};
        if (*terminal[1])
            argv.push_back(terminal[1]);
        argv.insert(argv.end(), {"sh", "-c", script, "sh", command});
        const int error = ChildProcess::start_detached(argv);
        if (error != 0)
            throw ActionError(std::string("do script: can’t start ") + terminal[0] + ": " + std::strerror(error),
                              DesktopTools::kServiceError);
        return;
    }
    DesktopTools::missing("do script", {"xdg-terminal-exec", "x-terminal-emulator", "gnome-terminal", "konsole", "xterm"},
                          "xterm");
}
