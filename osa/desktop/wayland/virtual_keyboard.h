#pragma once

#include "held_keyboard.h"
#include "key_layout.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct wl_display;
struct wl_registry;
struct wl_seat;
struct zwp_virtual_keyboard_manager_v1;
struct zwp_virtual_keyboard_v1;

// Presses keys through a wlroots compositor's virtual-keyboard protocol (sway, Hyprland,
// river, labwc…). The keys reach every window, Wayland's and XWayland's, with this keyboard's
// own keymap, so they mean the same whatever layout the user types with.
class VirtualKeyboard : public HeldKeyboard {
public:
    // The compositor's virtual keyboard; nullptr when there is no compositor or it offers none.
    static std::unique_ptr<VirtualKeyboard> connect();
    ~VirtualKeyboard() override;
    VirtualKeyboard(const VirtualKeyboard &) = delete;
    VirtualKeyboard &operator=(const VirtualKeyboard &) = delete;

    void press_key_code(int mac_code, const std::vector<std::string> &modifiers) override;
    void type_text(const std::string &text, const std::vector<std::string> &modifiers) override;
    void toggle(const std::string &key, bool down) override;
    // Wayland has no bell to ring.
    bool bell() override { return false; }
    // Makes the keyboard and has the compositor take its keymap, which it compiles: the
    // slowest part of a first key.
    bool prepare() override;

    bool holds_keys() const override;
    // The compositor compiles the keymap of each new virtual keyboard, and every window it
    // then types into compiles it again: at a few a second that is most of the compositor's
    // time, and each key waits for it.
    bool worth_keeping() const override { return true; }
    int fd() const override;
    bool dispatch() override;

private:
    VirtualKeyboard() = default;
    static void on_global(void *data, wl_registry *registry, uint32_t name, const char *interface,
                          uint32_t version);
    static void on_global_remove(void *, wl_registry *, uint32_t) {}

    void open();
    void send_keymap();
    void send(uint32_t code, bool down);
    void flush();
    KeyLayout::Key key(uint32_t keysym, const std::string &what);
    void tap(uint32_t keysym, const std::vector<std::string> &modifiers, const std::string &what);

    wl_display *display_ = nullptr;
    wl_registry *registry_ = nullptr;
    wl_seat *seat_ = nullptr;
    zwp_virtual_keyboard_manager_v1 *manager_ = nullptr;
    zwp_virtual_keyboard_v1 *keyboard_ = nullptr;
    std::unique_ptr<KeyLayout> layout_;
    int sent_generation_ = 0;
};
