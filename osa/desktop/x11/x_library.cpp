/*
 * Looks up libX11 and libXtst functions by name at run time and hands out one shared table of
 * them. The first load() that succeeds fills the table, and later calls return the same one. A
 * missing required function throws ActionError, while an optional one is left null for its caller
 * to test.
 */
#include "x_library.h"

#include "action_error.h"

#include <dlfcn.h>
#include <string>

namespace {

// A library that failed to open has a null handle and is treated like one lacking the function: an
// error when required, null when not. F must be the function's exact pointer type, which load()
// takes from the field itself.
template <typename F>
F symbol(void *handle, const char *name, bool required)
{
    void *s = handle ? dlsym(handle, name) : nullptr;
    if (!s && required)
        throw ActionError(std::string("The X display can’t be used: ") + name + " is missing.", -2700);
    return reinterpret_cast<F>(s);
}

} // namespace

const XLibrary &XLibrary::load()
{
    // Set only after every required lookup has worked, so a load() that threw is tried again in
    // full by the next call.
    static const XLibrary *loaded = nullptr;
    if (loaded)
        return *loaded;
    // The handles are not closed, because the pointers in the table are valid only while the
    // libraries stay loaded.
    void *x11 = dlopen("libX11.so.6", RTLD_LAZY | RTLD_LOCAL);
    void *xtst = dlopen("libXtst.so.6", RTLD_LAZY | RTLD_LOCAL);
    static XLibrary lib;
    lib.open_display = symbol<decltype(lib.open_display)>(x11, "XOpenDisplay", true);
    lib.close_display = symbol<decltype(lib.close_display)>(x11, "XCloseDisplay", true);
    lib.keysym_to_keycode = symbol<decltype(lib.keysym_to_keycode)>(x11, "XKeysymToKeycode", true);
    lib.keyboard_mapping = symbol<decltype(lib.keyboard_mapping)>(x11, "XGetKeyboardMapping", true);
    lib.display_keycodes = symbol<decltype(lib.display_keycodes)>(x11, "XDisplayKeycodes", true);
    lib.free = symbol<decltype(lib.free)>(x11, "XFree", true);
    lib.sync = symbol<decltype(lib.sync)>(x11, "XSync", true);
    lib.bell = symbol<decltype(lib.bell)>(x11, "XBell", true);
    lib.intern_atom = symbol<decltype(lib.intern_atom)>(x11, "XInternAtom", true);
    lib.get_window_property = symbol<decltype(lib.get_window_property)>(x11, "XGetWindowProperty", true);
    lib.get_class_hint = symbol<decltype(lib.get_class_hint)>(x11, "XGetClassHint", true);
    lib.send_event = symbol<decltype(lib.send_event)>(x11, "XSendEvent", true);
    lib.get_geometry = symbol<decltype(lib.get_geometry)>(x11, "XGetGeometry", true);
    lib.translate_coordinates = symbol<decltype(lib.translate_coordinates)>(x11, "XTranslateCoordinates", true);
    lib.set_error_handler = symbol<decltype(lib.set_error_handler)>(x11, "XSetErrorHandler", true);
    lib.pending = symbol<decltype(lib.pending)>(x11, "XPending", true);
    lib.next_event = symbol<decltype(lib.next_event)>(x11, "XNextEvent", true);
    lib.refresh_keyboard_mapping =
        symbol<decltype(lib.refresh_keyboard_mapping)>(x11, "XRefreshKeyboardMapping", true);
    lib.set_io_error_handler = symbol<decltype(lib.set_io_error_handler)>(x11, "XSetIOErrorHandler", true);
    lib.set_io_error_exit_handler =
        symbol<decltype(lib.set_io_error_exit_handler)>(x11, "XSetIOErrorExitHandler", false);
    // Optional, so that window commands, which need libX11 alone, still work without libXtst.
    lib.query_xtest = symbol<decltype(lib.query_xtest)>(xtst, "XTestQueryExtension", false);
    lib.fake_key = symbol<decltype(lib.fake_key)>(xtst, "XTestFakeKeyEvent", false);
    loaded = &lib;
    return *loaded;
}
