/*
 * Finds application windows through the properties a window manager keeps on the root window, then
 * asks it to activate one or checks which is active. Both methods open their own connection and
 * close it before returning, so no state is kept between calls. root_windows() supplies the
 * candidates and matches() compares their class names. With no display, raise() answers false
 * while is_active() throws.
 */
#include "x_windows.h"

#include "action_error.h"
#include "x_library.h"

#include <X11/Xatom.h>

#include <algorithm>
#include <cstdlib>

namespace {

// Folds only ASCII letters, whatever the locale; the bytes of other UTF-8 characters stay as they
// are. Null becomes an empty string, since a class hint's fields may be null.
std::string lower(const char *text)
{
    std::string s = text ? text : "";
    for (char &c : s)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return s;
}

bool matches(const XLibrary &x, Display *display, Window window, const std::vector<std::string> &names)
{
    XClassHint hint{};
    if (!x.get_class_hint(display, window, &hint))
        return false;
    // Copied before the frees below, as Xlib hands over both strings for the caller to release.
    const std::string instance = lower(hint.res_name);
    const std::string klass = lower(hint.res_class);
    if (hint.res_name)
        x.free(hint.res_name);
    if (hint.res_class)
        x.free(hint.res_class);
    return std::any_of(names.begin(), names.end(), [&](const std::string &name) {
        const std::string wanted = lower(name.c_str());
        // An empty name is skipped, or it would match a window whose class or instance is empty.
        return !wanted.empty() && (wanted == instance || wanted == klass);
    });
}

// The windows a root-window property names (the window manager's client list, its active
// window); none when the manager does not keep it.
std::vector<Window> root_windows(const XLibrary &x, Display *display, const char *property, long most)
{
    std::vector<Window> windows;
    // True means look up only: if no client has ever used the name, the result is None and the
    // list stays empty.
    const Atom atom = x.intern_atom(display, property, True);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char *data = nullptr;
    // The limit counts 32-bit units, so here it is a number of windows. The call also succeeds for
    // a property that is not set, with format 0, hence the check on format.
    if (atom != None
        && x.get_window_property(display, DefaultRootWindow(display), atom, 0, most, False, XA_WINDOW, &type,
                                 &format, &count, &after, &data) == Success
        && data && format == 32) {
        // Xlib delivers format 32 items as longs, even where a long has 64 bits, which is why they
        // can be read as Window.
        const auto *listed = reinterpret_cast<const Window *>(data);
        windows.assign(listed, listed + count);
    }
    // Outside the branch above, so that data of an unexpected format is released too.
    if (data)
        x.free(data);
    return windows;
}

} // namespace

bool XWindows::raise(const std::vector<std::string> &names)
{
    const char *env = std::getenv("DISPLAY");
    if (!env || !*env)
        return false;
    const XLibrary *x = nullptr;
    try {
        x = &XLibrary::load();
    } catch (const ActionError &) {
        return false;
    }
    Display *display = x->open_display(nullptr);
    if (!display)
        return false;
    const Window root = DefaultRootWindow(display);
    bool raised = false;
    for (const Window window : root_windows(*x, display, "_NET_CLIENT_LIST", 65536)) {
        if (!matches(*x, display, window, names))
            continue;
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = x->intern_atom(display, "_NET_ACTIVE_WINDOW", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = 2;  // on the user's behalf, as a pager or task bar asks
        event.xclient.data.l[1] = CurrentTime;
        // Sent to the root window with the masks a window manager listens under; the window to
        // activate is named inside the event. True therefore means that the request was sent, not
        // that the window has come forward.
        x->send_event(display, root, False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
        raised = true;
        break;
    }
    // Pushes the buffered request out to the server before the connection goes away.
    x->sync(display, False);
    x->close_display(display);
    return raised;
}

bool XWindows::is_active(const std::vector<std::string> &names)
{
    const char *env = std::getenv("DISPLAY");
    if (!env || !*env)
        throw ActionError("Finding the frontmost window needs an X display, and DISPLAY is not set.", -2700);
    const XLibrary &x = XLibrary::load();
    Display *display = x.open_display(nullptr);
    if (!display)
        throw ActionError(std::string("Can’t open the X display ") + env + ".", -2700);
    const std::vector<Window> active = root_windows(x, display, "_NET_ACTIVE_WINDOW", 1);
    // A manager may report None when no window is active, so a list of one entry is not enough.
    const bool found = active.size() == 1 && active.front() != None && matches(x, display, active.front(), names);
    x.close_display(display);
    return found;
}
