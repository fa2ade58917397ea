/*
 * Measures a window and its frame over a short X connection of its own. The constructor does all
 * the asking and closes the connection again; bounds() and inner_size() then just calculate from
 * the stored numbers, which don't follow later moves.
 */
#include "x_frame.h"

#include "action_error.h"
#include "x_library.h"

#include <X11/Xatom.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <string>

namespace {

// Xlib's own handler ends the process on an error, such as a window closed a moment ago.
std::atomic<bool> x_error{false};

// Xlib ignores the returned value; the flag is what the constructor checks.
int note_error(Display *, XErrorEvent *)
{
    x_error = true;
    return 0;
}

} // namespace

XFrame::XFrame(unsigned long window)
{
    const char *env = std::getenv("DISPLAY");
    const XLibrary &x = XLibrary::load();
    Display *display = x.open_display(nullptr);
    if (!display)
        throw ActionError(std::string("Can’t open the X display ") + (env ? env : "") + ".", -2700);
    // The handler is shared by the whole process, so the previous one is put back below.
    const XErrorHandler previous = x.set_error_handler(&note_error);
    x_error = false;
    Window root = 0;
    Window child = 0;
    int ignored = 0;
    unsigned width = 0;
    unsigned height = 0;
    unsigned border = 0;
    unsigned depth = 0;
    // Geometry gives a position relative to the parent, often the frame, so it is ignored;
    // translating the window's 0,0 to the root gives its place on the screen.
    bool found = x.get_geometry(display, window, &root, &ignored, &ignored, &width, &height, &border, &depth)
              && x.translate_coordinates(display, window, root, 0, 0, &x_, &y_, &child);
    width_ = static_cast<int>(width);
    height_ = static_cast<int>(height);

    // True means the atom isn't created: None says that nobody on this display has used it.
    const Atom extents = x.intern_atom(display, "_NET_FRAME_EXTENTS", True);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char *data = nullptr;
    if (found && extents != None
        && x.get_window_property(display, window, extents, 0, 4, False, XA_CARDINAL, &type, &format, &count, &after,
                                 &data) == Success
        && data && format == 32 && count == 4) {
        // Xlib hands over 32-bit items as longs, even where a long has 64 bits. The order is left,
        // right, top, bottom.
        const auto *e = reinterpret_cast<const long *>(data);
        left_ = e[0];
        right_ = e[1];
        top_ = e[2];
        bottom_ = e[3];
    }
    if (data)
        x.free(data);
    // Errors arrive later than their requests; this collects them before the flag is read and the
    // handler restored.
    x.sync(display, False);
    found = found && !x_error;
    x.set_error_handler(previous);
    x.close_display(display);
    if (!found)
        throw ActionError("Can’t get the window: it was closed.", -1728);
}

std::vector<int> XFrame::bounds() const
{
    // A window at 105,130 of 800 by 600, with extents 5, 5, 30 and 5, gives {100, 100, 910, 735}.
    const int left = x_ - static_cast<int>(left_);
    const int top = y_ - static_cast<int>(top_);
    return {left, top, x_ + width_ + static_cast<int>(right_), y_ + height_ + static_cast<int>(bottom_)};
}

std::vector<int> XFrame::inner_size(const std::vector<int> &b) const
{
    // The reverse of bounds(): {100, 100, 910, 735} with those extents gives 800 by 600. At least
    // 1, as X refuses a zero size.
    return {std::max(1, b[2] - b[0] - static_cast<int>(left_ + right_)),
            std::max(1, b[3] - b[1] - static_cast<int>(top_ + bottom_))};
}
