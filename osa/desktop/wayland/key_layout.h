#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct xkb_context;
struct xkb_keymap;
struct xkb_state;

// The keymap a virtual keyboard types with, and the state of its keys. It is the US layout, so
// macOS key codes land where they do on a Mac whatever the user's own layout; a character
// that layout lacks gets a key of its own on a code the layout leaves empty, and the keymap
// changes to carry it.
class KeyLayout {
public:
    struct Key {
        uint32_t code = 0; // xkb key code (evdev code + 8)
        bool shift = false;
    };
    struct Modifiers {
        uint32_t depressed = 0;
        uint32_t latched = 0;
        uint32_t locked = 0;
        uint32_t group = 0;
    };

    // Throws ActionError when the keyboard descriptions (xkb-data) are missing.
    KeyLayout();
    ~KeyLayout();
    KeyLayout(const KeyLayout &) = delete;
    KeyLayout &operator=(const KeyLayout &) = delete;

    // The key that types `keysym` (at most with Shift); code 0 when there is none.
    Key find(uint32_t keysym) const;
    // The same, adding a key when the layout has none; code 0 when that can't be done. Adding
    // one changes the keymap (see `keymap_text`).
    Key key_for(uint32_t keysym);
    // The whole keymap, as a compositor reads it; it changes when a key is added.
    const std::string &keymap_text() const { return text_; }
    // Counts up each time the keymap changes.
    int generation() const { return generation_; }

    // Records a key going down or up; true when that changed the modifiers.
    bool press(uint32_t code, bool down);
    Modifiers modifiers() const;
    bool is_down(uint32_t code) const;
    bool any_down() const { return !down_.empty(); }

private:
    void compile();

    xkb_context *context_ = nullptr;
    xkb_keymap *keymap_ = nullptr;
    xkb_state *state_ = nullptr;
    std::string text_;
    int generation_ = 0;
    std::vector<uint32_t> spare_;          // codes the layout leaves empty
    std::map<uint32_t, uint32_t> added_;   // keysym -> code given to it
    std::vector<uint32_t> down_;
};
