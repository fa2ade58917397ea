#pragma once

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

// The libX11 and libXtst calls the tools use, loaded on first use so that the tools start fast
// and run where there is no X at all. The XTest calls are null when libXtst is missing.
struct XLibrary {
    decltype(&XOpenDisplay) open_display;
    decltype(&XCloseDisplay) close_display;
    decltype(&XKeysymToKeycode) keysym_to_keycode;
    decltype(&XGetKeyboardMapping) keyboard_mapping;
    decltype(&XDisplayKeycodes) display_keycodes;
    decltype(&XFree) free;
    decltype(&XSync) sync;
    decltype(&XBell) bell;
    decltype(&XInternAtom) intern_atom;
    decltype(&XGetWindowProperty) get_window_property;
    decltype(&XGetClassHint) get_class_hint;
    decltype(&XSendEvent) send_event;
    decltype(&XGetGeometry) get_geometry;
    decltype(&XTranslateCoordinates) translate_coordinates;
    decltype(&XSetErrorHandler) set_error_handler;
    decltype(&XPending) pending;
    decltype(&XNextEvent) next_event;
    decltype(&XRefreshKeyboardMapping) refresh_keyboard_mapping;
    decltype(&XSetIOErrorHandler) set_io_error_handler;
    // Null before libX11 1.7, where a lost display always ends the process.
    decltype(&XSetIOErrorExitHandler) set_io_error_exit_handler;
    decltype(&XTestQueryExtension) query_xtest;
    decltype(&XTestFakeKeyEvent) fake_key;

    // Throws ActionError when libX11 cannot be loaded.
    static const XLibrary &load();
};
