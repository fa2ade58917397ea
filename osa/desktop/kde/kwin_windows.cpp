/*
 * Lists, raises, moves and minimizes application windows under KWin on Wayland by running small
 * scripts through KWinScript. windows() turns the JSON list into ListedWindow values with
 * lower-case names; the other methods choose among these and pass the id to act(), which finds the
 * window again in a second script run. A window can close between the two runs, so act() reports
 * whether it was still there.
 */
#include "kwin_windows.h"

#include "action_error.h"
#include "desktop_tools.h"
#include "kwin_script.h"
#include "window_reach.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>

namespace {

using nlohmann::json;

// Windows a user sees as an application's (no panels, menus or the desktop), minimized ones
// left out as a Mac leaves hidden ones out; the frame counts, title bar included.
const char *const kList = R"(
return windows.filter(w => (w.normalWindow || w.dialog) && !w.minimized).map(w => ({
    id: String(w.internalId), pid: w.pid, focused: active !== null && w === active,
    names: [w.resourceClass, w.resourceName, w.desktopFileName].map(n => String(n || "")),
    x: w.frameGeometry.x, y: w.frameGeometry.y, width: w.frameGeometry.width, height: w.frameGeometry.height}));)";

// KWin 6 names the active window activeWindow, KWin 5 activeClient.
const char *const kAct = R"(
const w = windows.find(w => String(w.internalId) === input.id);
if (!w)
    return false;
if (input.action === "activate") {
    if (workspace.activeWindow !== undefined)
        workspace.activeWindow = w;
    else
        workspace.activeClient = w;
} else if (input.action === "place") {
    w.frameGeometry = {x: input.bounds[0], y: input.bounds[1], width: input.bounds[2] - input.bounds[0],
                       height: input.bounds[3] - input.bounds[1]};
} else {
    w.minimized = true;
}
return true;)";

// Corners, not sizes: an area at x 1920 that is 1920 wide ends at 3840. The place action above
// takes its bounds in the same order.
const char *const kScreen = R"(
const a = workspace.clientArea(KWin.ScreenArea, workspace.activeScreen, workspace.currentDesktop);
return [a.x, a.y, a.x + a.width, a.y + a.height];)";

std::string lower(std::string text)
{
    // Taking unsigned char matters, as std::tolower is undefined for the negative values that
    // bytes past ASCII can have in a plain char.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// A missing key, null or text gives 0, and a fraction is cut off: 100.5 becomes 100. KWin can
// report fractional frames on scaled screens.
int number_of(const json &node, const char *key)
{
    const auto found = node.find(key);
    return found != node.end() && found->is_number() ? found->get<int>() : 0;
}

// Text that is not JSON gives a discarded value instead of an exception; callers notice it by
// checking the type or comparing.
json parse(const std::string &answer) { return json::parse(answer, nullptr, false); }

// Names from windows() are already in lower case, so the wanted names are brought to the same form
// before belongs_to().
std::vector<std::string> lowered(const std::vector<std::string> &names)
{
    std::vector<std::string> forms;
    for (const std::string &name : names)
        forms.push_back(lower(name));
    return forms;
}

} // namespace

KWinWindows::KWinWindows(std::unique_ptr<KWinScript> script) : script_(std::move(script)) {}

KWinWindows::~KWinWindows() = default;

// Gives nullptr outside a Wayland session, before the bus is touched, and also when KWin is not on
// the bus.
std::unique_ptr<KWinWindows> KWinWindows::connect()
{
    if (!WindowReach::wayland_session())
        return nullptr;
    std::unique_ptr<KWinScript> script = KWinScript::connect();
    if (!script)
        return nullptr;
    return std::unique_ptr<KWinWindows>(new KWinWindows(std::move(script)));
}

std::vector<ListedWindow> KWinWindows::windows(const std::string &construct)
{
    const json list = parse(script_->run(kList, "null", construct));
    if (!list.is_array())
        throw ActionError("KWin gave no list of windows for “" + construct + "”.", DesktopTools::kServiceError);
    std::vector<ListedWindow> found;
    for (const json &item : list) {
        // Without an id act() could not address the window, so such an entry is skipped; other
        // missing fields fall back to defaults.
        if (!item.is_object() || !item.contains("id") || !item["id"].is_string())
            continue;
        ListedWindow window;
        window.id = item["id"].get<std::string>();
        window.pid = number_of(item, "pid");
        const auto focused = item.find("focused");
        window.focused = focused != item.end() && focused->is_boolean() && focused->get<bool>();
        if (item.contains("names") && item["names"].is_array())
            for (const json &name : item["names"])
                if (name.is_string())
                    window.names.push_back(lower(name.get<std::string>()));
        // The process name is one more name to match by, for windows whose class differs from
        // their program. Without a valid pid there is nothing to look up.
        if (window.pid > 0)
            window.names.push_back(lower(ListedWindow::process_name(window.pid)));
        window.x = number_of(item, "x");
        window.y = number_of(item, "y");
        window.width = number_of(item, "width");
        window.height = number_of(item, "height");
        found.push_back(std::move(window));
    }
    return found;
}

// Only the place action reads the bounds, so the others can leave them empty. The result is true
// only when the script returned true; false means no window had the id.
bool KWinWindows::act(const std::string &id, const std::string &action, const std::string &construct,
                      const std::vector<int> &bounds)
{
    const json input{{"id", id}, {"action", action}, {"bounds", bounds}};
    // The input becomes part of the script source, so characters past ASCII are escaped.
    return parse(script_->run(kAct, input.dump(-1, ' ', true), construct)) == json(true);
}

bool KWinWindows::raise(const std::vector<std::string> &names)
{
    const std::vector<std::string> forms = lowered(names);
    // Stops at the first matching window in KWin's order, so one window is activated and not all
    // of the application's.
    for (const ListedWindow &window : windows("activate"))
        if (window.belongs_to(forms))
            return act(window.id, "activate", "activate");
    return false;
}

bool KWinWindows::is_active(const std::vector<std::string> &names)
{
    const std::vector<std::string> forms = lowered(names);
    const std::vector<ListedWindow> listed = windows("frontmost of process");
    // Both conditions must hold for the same window: an application with an unfocused window is
    // not active.
    return std::any_of(listed.begin(), listed.end(),
                       [&](const ListedWindow &window) { return window.focused && window.belongs_to(forms); });
}

std::string KWinWindows::active_process()
{
    for (const ListedWindow &window : windows("the frontmost process"))
        if (window.focused)
            return ListedWindow::process_name(window.pid);
    // Reached when no listed window has the focus, for example when a panel has it, since the list
    // leaves panels out.
    return "";
}

std::vector<int> KWinWindows::bounds(const std::string &app, int index)
{
    return ListedWindow::pick(windows("bounds of window"), app, index).bounds();
}

void KWinWindows::set_bounds(const std::string &app, int index, const std::vector<int> &bounds)
{
    // Picks the same way as bounds(), so an index means the same window for reading and for
    // setting as long as the list does not change.
    const ListedWindow found = ListedWindow::pick(windows("set bounds of window"), app, index);
    if (!act(found.id, "place", "set bounds of window", bounds))
        throw ActionError("Can’t set bounds of window " + std::to_string(index) + " of application \"" + app
                              + "\": it closed.",
                          -1728);
}

void KWinWindows::hide(const std::string &app)
{
    // Every listed window of the application is minimized. The result is ignored, because a window
    // that closed meanwhile is out of sight anyway.
    for (const ListedWindow &window : ListedWindow::of_app(windows("set visible of process"), app))
        act(window.id, "minimize", "set visible of process");
}

std::vector<int> KWinWindows::screen()
{
    const json area = parse(script_->run(kScreen, "null", "bounds of window of desktop"));
    // Size and types are checked first, because get<int>() on something other than a number would
    // throw a JSON exception instead of an ActionError.
    if (!area.is_array() || area.size() != 4 || !std::all_of(area.begin(), area.end(), [](const json &n) { return n.is_number(); }))
        throw ActionError("KWin has no screen for “bounds of window of desktop”.", DesktopTools::kServiceError);
    return {area[0].get<int>(), area[1].get<int>(), area[2].get<int>(), area[3].get<int>()};
}
