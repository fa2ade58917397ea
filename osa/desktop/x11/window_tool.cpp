#include "window_tool.h"

#include "action_error.h"
#include "desktop_command.h"
#include "desktop_processes.h"
#include "desktop_tools.h"
#include "x_frame.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

namespace {

const char *const kPackage = "xdotool";
// How long the window manager may take to move a window before the script goes on.
constexpr auto kSettle = std::chrono::milliseconds(1000);
constexpr auto kPoll = std::chrono::milliseconds(20);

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
    return XFrame(std::strtoul(window_id(app, index, "bounds of window").c_str(), nullptr, 10)).bounds();
}

// xdotool puts the frame's corner where it is asked to, and sizes the window inside the frame.
void WindowTool::set_bounds(const std::string &app, int index, const std::vector<int> &b)
{
    need_display("set bounds of window");
    const std::string id = window_id(app, index, "set bounds of window");
    const unsigned long number = std::strtoul(id.c_str(), nullptr, 10);
    const std::vector<int> size = XFrame(number).inner_size(b);
    xdotool({"windowsize", id, std::to_string(size[0]), std::to_string(size[1]), "windowmove", id,
             std::to_string(b[0]), std::to_string(b[1])},
            "set bounds of window");
    // The script's next line should find the window where this one put it.
    const auto deadline = std::chrono::steady_clock::now() + kSettle;
    while (XFrame(number).bounds() != b && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(kPoll);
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
