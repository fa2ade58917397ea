/*
 * Finds, moves and hides windows by asking sway over its IPC socket. Lookups start from windows,
 * which fetches the whole tree afresh and flattens it into ListedWindow entries; ListedWindow then
 * picks those of an app. Changes go through run as text commands that address a window by the id
 * found in the tree. Nothing is cached between calls. The `construct` strings serve only to name
 * the script's request in error messages.
 */
#include "sway_windows.h"

#include "action_error.h"
#include "desktop_tools.h"

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

// A reply's member by its key; nullptr when absent or the node is no object.
const json *member(const json &node, const char *key)
{
    const auto found = node.find(key);
    return found != node.end() ? &*found : nullptr;
}

std::string text_of(const json &node, const char *key)
{
    const json *found = member(node, key);
    return found && found->is_string() ? found->get<std::string>() : std::string();
}

// A missing or non-numeric member gives 0, which windows relies on: a node without a pid is not
// listed.
double number_of(const json &node, const char *key)
{
    const json *found = member(node, key);
    return found && found->is_number() ? found->get<double>() : 0;
}

bool flag_of(const json &node, const char *key)
{
    const json *found = member(node, key);
    return found && found->is_boolean() && found->get<bool>();
}

// Hidden windows live on this workspace; like minimized ones, they are not counted.
const char *const kScratchpad = "__i3_scratch";

std::string lower(std::string text)
{
    // tolower is undefined for negative values, which a plain char can hold for non-ASCII bytes;
    // hence the unsigned char.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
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

std::vector<ListedWindow> SwayWindows::windows(const std::string &construct)
{
    const std::optional<json> tree = ipc_->ask(SwayIpc::GetTree);
    if (!tree)
        throw no_answer(construct);
    std::vector<ListedWindow> found;
    // Each entry is a node still to visit and whether something above it is hidden. The pointers
    // lead into `tree`, which has to stay alive and unchanged during the walk.
    std::vector<std::pair<const json *, bool>> pending{{&*tree, false}};
    while (!pending.empty()) {
        const auto [node, hidden] = pending.back();
        pending.pop_back();
        // Passed on to the children below, so everything inside the scratchpad is left out,
        // however deep.
        const bool hides = hidden || (text_of(*node, "type") == "workspace" && text_of(*node, "name") == kScratchpad);
        const int pid = static_cast<int>(number_of(*node, "pid"));
        if (pid > 0 && !hides) {
            ListedWindow window;
            // The id passes through a double, which is exact for whole numbers up to 2^53.
            window.id = std::to_string(static_cast<long long>(number_of(*node, "id")));
            window.pid = pid;
            window.focused = flag_of(*node, "focused");
            window.names.push_back(lower(text_of(*node, "app_id")));
            // X clients carry their names here and have no app_id, so their first name is an empty
            // string.
            if (const json *x = member(*node, "window_properties")) {
                window.names.push_back(lower(text_of(*x, "class")));
                window.names.push_back(lower(text_of(*x, "instance")));
            }
            window.names.push_back(lower(ListedWindow::process_name(pid)));
            if (const json *rect = member(*node, "rect")) {
                window.x = static_cast<int>(number_of(*rect, "x"));
                window.y = static_cast<int>(number_of(*rect, "y"));
                window.width = static_cast<int>(number_of(*rect, "width"));
                window.height = static_cast<int>(number_of(*rect, "height"));
            }
            // A Mac's bounds hold the title bar; sway's rect leaves it out.
            if (const json *title = member(*node, "deco_rect")) {
                const int above = static_cast<int>(number_of(*title, "height"));
                // Top and height change together so that the bottom edge stays put: y 100 and
                // height 600 under a 25 pixel title become 75 and 625.
                window.y -= above;
                window.height += above;
            }
            found.push_back(std::move(window));
        }
        // Children go on the stack last first, so that windows come out in the tree's order.
        for (const char *key : {"floating_nodes", "nodes"})
            if (const json *children = member(*node, key); children && children->is_array())
                for (auto child = children->rbegin(); child != children->rend(); ++child)
                    pending.emplace_back(&*child, hides);
    }
    return found;
}

void SwayWindows::run(const std::string &command, const std::string &construct)
{
    const std::optional<json> replies = ipc_->ask(SwayIpc::RunCommand, command);
    if (!replies || !replies->is_array())
        throw no_answer(construct);
    // sway answers with one result for each command in the text, so a chain joined by commas
    // brings several, and the first refusal throws.
    for (const json &reply : *replies) {
        if (!flag_of(reply, "success"))
            throw ActionError("sway refused “" + construct + "”: " + text_of(reply, "error"), DesktopTools::kServiceError);
    }
}

std::string SwayWindows::active_process()
{
    for (const ListedWindow &window : windows("the frontmost process"))
        if (window.focused)
            return ListedWindow::process_name(window.pid);
    // Reached when no listed window has the focus, as on an empty workspace.
    return "";
}

std::vector<int> SwayWindows::bounds(const std::string &app, int index)
{
    return ListedWindow::pick(windows("bounds of window"), app, index).bounds();
}

void SwayWindows::set_bounds(const std::string &app, int index, const std::vector<int> &b)
{
    const ListedWindow found = ListedWindow::pick(windows("set bounds of window"), app, index);
    const std::string target = "[con_id=" + found.id + "] ";
    // The criteria hold for every command after them, up to a semicolon.
    run(target + "floating enable, resize set width " + std::to_string(b[2] - b[0]) + " px height "
            + std::to_string(b[3] - b[1]) + " px, move absolute position " + std::to_string(b[0])
            + " px " + std::to_string(b[1]) + " px",
        "set bounds of window");
}

void SwayWindows::hide(const std::string &app)
{
    // The windows are listed once, before the first move, and each is addressed by its own id, so
    // hiding one does not disturb the rest.
    for (const ListedWindow &window : ListedWindow::of_app(windows("set visible of process"), app))
        run("[con_id=" + window.id + "] move scratchpad", "set visible of process");
}

std::vector<int> SwayWindows::screen()
{
    const std::optional<json> outputs = ipc_->ask(SwayIpc::GetOutputs);
    if (!outputs || !outputs->is_array())
        throw no_answer("bounds of window of desktop");
    const json *chosen = nullptr;
    for (const json &output : *outputs) {
        // Takes the first active output and lets a focused one replace it: with A active and B
        // active and focused, B is chosen; with no focus reported, A stays.
        if (flag_of(output, "active") && (!chosen || flag_of(output, "focused")))
            chosen = &output;
    }
    const json *rect = chosen ? member(*chosen, "rect") : nullptr;
    if (!rect)
        throw ActionError("sway has no screen for “bounds of window of desktop”.", DesktopTools::kServiceError);
    const int x = static_cast<int>(number_of(*rect, "x"));
    const int y = static_cast<int>(number_of(*rect, "y"));
    // Turned from a size into edges: x 1920 and width 2560 give a right edge of 4480.
    return {x, y, x + static_cast<int>(number_of(*rect, "width")), y + static_cast<int>(number_of(*rect, "height"))};
}
