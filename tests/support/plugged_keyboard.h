#pragma once

#include <QString>

struct wl_display;
struct zwp_virtual_keyboard_v1;

// A keyboard that is plugged in and never typed on, as every desktop has one: without any, the
// seat has no keyboard, and a window learns of one only after the first keys went by.
class PluggedKeyboard {
public:
    // Connects to the compositor WAYLAND_DISPLAY names; ok() is false when that failed.
    PluggedKeyboard();
    ~PluggedKeyboard();
    PluggedKeyboard(const PluggedKeyboard &) = delete;
    PluggedKeyboard &operator=(const PluggedKeyboard &) = delete;

    bool ok() const { return keyboard_ != nullptr; }

private:
    wl_display *display_ = nullptr;
    zwp_virtual_keyboard_v1 *keyboard_ = nullptr;
};
