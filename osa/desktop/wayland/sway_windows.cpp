#include "sway_windows.h"

#include "action_error.h"
#include "desktop_processes.h"
#include "desktop_tools.h"

#include <algorithm>
#include <cctype>
#include <fstream>

namespace {

// Hidden windows live on this workspace; like minimized ones, they are not counted.
const char *const kScratchpad = "__i3_scratch";

std::string lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

std::string process_name(int pid)
{
    std::ifstream comm("/proc/" + std::to_string(pid) + "/comm");
    std::string name;
    std::getline(comm, name);
    return name;
}

ActionError no_answer(const std::string &construct)
{
    return ActionError("sway did not answer for “" + construct + "”.", DesktopTools::kServiceError);
}

} // namespace

std::unique_ptr<SwayWindows> SwayWindows::connect()
{
    std::unique_ptr<SwayIpc> ipc = SwayIpc::connect();
    if (!ipc)
        return nullptr;
    return std::unique_ptr<SwayWindows>(new SwayWindows(std::move(ipc)));
}

std::vector<SwayWindows::Window> SwayWindows::windows(const std::string &construct)
{
    const std::optional<JsonTree> tree = ipc_->ask(SwayIpc::GetTree);
    if (!tree)
        throw no_answer(construct);
    std::vector<Window> found;
    std::vector<std::pair<const JsonTree *, bool>> pending{{&*tree, false}};
    while (!pending.empty()) {
        const auto [node, hidden] = pending.back();
        pending.pop_back();
        const bool hides = hidden || (node->text_of("type") == "workspace" && node->text_of("name") == kScratchpad);
        const int pid = static_cast<int>(node->number_of("pid"));
        if (pid > 0 && !hides) {
            Window window;
            window.id = static_cast<long long>(node->number_of("id"));
            window.pid = pid;
            const JsonTree *focused = node->member("focused");
            window.focused = focused && focused->boolean;
            window.names.push_back(lower(node->text_of("app_id")));
            if (const JsonTree *x = node->member("window_properties")) {
                window.names.push_back(lower(x->text_of("class")));
                window.names.push_back(lower(x->text_of("instance")));
            }
            window.names.push_back(lower(process_name(pid)));
            if (const JsonTree *rect = node->member("rect")) {
                window.x = static_cast<int>(rect->number_of("x"));
                window.y = static_cast<int>(rect->number_of("y"));
                window.width = static_cast<int>(rect->number_of("width"));
                window.height = static_cast<int>(rect->number_of("height"));
            }
            // A Mac's bounds hold the title bar; sway's rect leaves it out.
            if (const JsonTree *title = node->member("deco_rect")) {
                const int above = static_cast<int>(title->number_of("height"));
                window.y -= above;
                window.height += above;
            }
            found.push_back(std::move(window));
        }
        // Children go on the stack last first, so that windows come out in the tree's order.
        for (const char *key : {"floating_nodes", "nodes"})
            if (const JsonTree *children = node->member(key))
                for (auto child = children->items.rbegin(); child != children->items.rend(); ++child)
                    pending.emplace_back(&*child, hides);
    }
    return found;
}

std::vector<SwayWindows::Window> SwayWindows::windows_of(const std::string &app, const std::string &construct)
{
    const std::vector<std::string> forms = DesktopProcesses::name_forms(app);
    std::vector<Window> mine;
    for (Window &window : windows(construct))
        if (std::any_of(window.names.begin(), window.names.end(), [&](const std::string &name) {
                return !name.empty() && std::find(forms.begin(), forms.end(), name) != forms.end();
            }))
            mine.push_back(std::move(window));
    std::stable_partition(mine.begin(), mine.end(), [](const Window &window) { return window.focused; });
    return mine;
}

SwayWindows::Window SwayWindows::window(const std::string &app, int index, const std::string &construct)
{
    const std::vector<Window> mine = windows_of(app, construct);
    if (mine.empty())
        throw ActionError("Can’t get window of application \"" + app + "\": it has no window on this display.", -1728);
    if (index < 1 || index > static_cast<int>(mine.size()))
        throw ActionError("Can’t get window " + std::to_string(index) + " of application \"" + app + "\".", -1728);
    return mine[static_cast<std::size_t>(index - 1)];
}

void SwayWindows::run(const std::string &command, const std::string &construct)
{
    const std::optional<JsonTree> replies = ipc_->ask(SwayIpc::RunCommand, command);
    if (!replies)
        throw no_answer(construct);
    for (const JsonTree &reply : replies->items) {
        const JsonTree *success = reply.member("success");
        if (!success || !success->boolean)
            throw ActionError("sway refused “" + construct + "”: " + reply.text_of("error"), DesktopTools::kServiceError);
    }
}

std::string SwayWindows::active_process()
{
    for (const Window &window : windows("the frontmost process"))
        if (window.focused)
            return process_name(window.pid);
    return "";
}

std::vector<int> SwayWindows::bounds(const std::string &app, int index)
{
    const Window found = window(app, index, "bounds of window");
    return {found.x, found.y, found.x + found.width, found.y + found.height};
}

void SwayWindows::set_bounds(const std::string &app, int index, const std::vector<int> &b)
{
    const Window found = window(app, index, "set bounds of window");
    const std::string target = "[con_id=" + std::to_string(found.id) + "] ";
    // The criteria hold for every command after them, up to a semicolon.
    run(target + "floating enable, resize set width " + std::to_string(b[2] - b[0]) + " px height "
            + std::to_string(b[3] - b[1]) + " px, move absolute position " + std::to_string(b[0])
            + " px " + std::to_string(b[1]) + " px",
        "set bounds of window");
}

void SwayWindows::hide(const std::string &app)
{
    for (const Window &window : windows_of(app, "set visible of process"))
        run("[con_id=" + std::to_string(window.id) + "] move scratchpad", "set visible of process");
}

std::vector<int> SwayWindows::screen()
{
    const std::optional<JsonTree> outputs = ipc_->ask(SwayIpc::GetOutputs);
    if (!outputs)
        throw no_answer("bounds of window of desktop");
    const JsonTree *chosen = nullptr;
    for (const JsonTree &output : outputs->items) {
        const JsonTree *active = output.member("active");
        const JsonTree *focused = output.member("focused");
        if (active && active->boolean && (!chosen || (focused && focused->boolean)))
            chosen = &output;
    }
    const JsonTree *rect = chosen ? chosen->member("rect") : nullptr;
    if (!rect)
        throw ActionError("sway has no screen for “bounds of window of desktop”.", DesktopTools::kServiceError);
    const int x = static_cast<int>(rect->number_of("x"));
    const int y = static_cast<int>(rect->number_of("y"));
    return {x, y, x + static_cast<int>(rect->number_of("width")), y + static_cast<int>(rect->number_of("height"))};
}
