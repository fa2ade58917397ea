#include "window_tool.h"

#include "action_error.h"
#include "desktop_command.h"
#include "desktop_processes.h"
#include "desktop_tools.h"

#include <fstream>
#include <sstream>

namespace {

const char *const kPackage = "xdotool";

void need_display(const std::string &construct)
{
    if (!DesktopTools::graphical_session())
        DesktopTools::no_session(construct);
}

std::string xdotool(const std::vector<std::string> &arguments, const std::string &construct)
{
    std::vector<std::string> argv{"xdotool"};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    return DesktopCommand::run({argv}, construct, kPackage);
}

// The application's windows, by the forms of its name as a window class.
std::vector<std::string> windows_of(const std::string &app, const std::string &construct)
{
    for (const std::string &form : DesktopProcesses::name_forms(app)) {
        std::string out;
        try {
            out = xdotool({"search", "--onlyvisible", "--class", "^" + form + "$"}, construct);
        } catch (const ActionError &e) {
            if (e.number() != DesktopTools::kServiceError || !DesktopTools::installed("xdotool"))
                throw;
            continue;  // xdotool exits 1 when nothing matches
        }
        std::istringstream lines(out);
        std::vector<std::string> ids;
        for (std::string id; std::getline(lines, id);)
            if (!id.empty())
                ids.push_back(id);
        if (!ids.empty())
            return ids;
    }
    throw ActionError("Can’t get window of application \"" + app + "\": it has no window on this display.", -1728);
}

std::string window_id(const std::string &app, int index, const std::string &construct)
{
    const std::vector<std::string> ids = windows_of(app, construct);
    if (index < 1 || index > static_cast<int>(ids.size()))
        throw ActionError("Can’t get window " + std::to_string(index) + " of application \"" + app + "\".", -1728);
    // xdotool lists windows oldest first; the last one found is most often the front one.
    return ids[ids.size() - static_cast<std::size_t>(index)];
}

int shell_value(const std::string &out, const std::string &key)
{
    const std::size_t at = out.find(key + "=");
    if (at == std::string::npos)
        throw ActionError("xdotool did not give the window's " + key + ".", DesktopTools::kServiceError);
    return std::stoi(out.substr(at + key.size() + 1));
}

} // namespace

std::string WindowTool::active_process()
{
    need_display("the frontmost process");
    std::string pid;
    try {
        pid = xdotool({"getactivewindow", "getwindowpid"}, "the frontmost process");
    } catch (const ActionError &e) {
        if (!DesktopTools::installed("xdotool"))
            throw;
        return "";  // no active window, or one that does not say its process
    }
    while (!pid.empty() && (pid.back() == '\n' || pid.back() == ' '))
        pid.pop_back();
    std::ifstream comm("/proc/" + pid + "/comm");
    std::string name;
    std::getline(comm, name);
    return name;
}

std::vector<int> WindowTool::bounds(const std::string &app, int index)
{
    need_display("bounds of window");
    const std::string id = window_id(app, index, "bounds of window");
    const std::string out = xdotool({"getwindowgeometry", "--shell", id}, "bounds of window");
    const int x = shell_value(out, "X");
    const int y = shell_value(out, "Y");
    return {x, y, x + shell_value(out, "WIDTH"), y + shell_value(out, "HEIGHT")};
}

void WindowTool::set_bounds(const std::string &app, int index, const std::vector<int> &b)
{
    need_display("set bounds of window");
    const std::string id = window_id(app, index, "set bounds of window");
    xdotool({"windowsize", id, std::to_string(b[2] - b[0]), std::to_string(b[3] - b[1]), "windowmove", id,
             std::to_string(b[0]), std::to_string(b[1])},
            "set bounds of window");
}

void WindowTool::hide(const std::string &app)
{
    need_display("set visible of process");
    for (const std::string &id : windows_of(app, "set visible of process"))
        xdotool({"windowminimize", id}, "set visible of process");
}

std::vector<int> WindowTool::screen()
{
    need_display("bounds of window of desktop");
    std::istringstream out(xdotool({"getdisplaygeometry"}, "bounds of window of desktop"));
    int width = 0;
    int height = 0;
    out >> width >> height;
    return {0, 0, width, height};
}
