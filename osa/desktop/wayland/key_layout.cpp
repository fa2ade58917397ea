/*
 * Builds an xkb keymap from the US layout and tracks which of its keys are down. key_for first
 * looks a character up with find; when the layout lacks it, it assigns a spare code and calls
 * compile, which replaces the keymap, its text and its state and raises the generation. Callers
 * therefore have to compare generation after key_for, and pass the new text on before using the
 * code. press feeds the state that modifiers reads.
 */
#include "key_layout.h"

#include "action_error.h"

#include <xkbcommon/xkbcommon.h>

#include <algorithm>

namespace {

constexpr int kNoKeyboard = -2700;
// X clients (through XWayland) see only codes up to 255.
constexpr uint32_t kLastCode = 255;

std::string keymap_source(const std::map<uint32_t, uint32_t> &added, xkb_keymap *names_from)
{
    std::string source = "xkb_keymap {\n"
                         "  xkb_keycodes { include \"evdev+aliases(qwerty)\" };\n"
                         "  xkb_types { include \"complete\" };\n"
                         "  xkb_compat { include \"complete\" };\n"
                         "  xkb_symbols { include \"pc+us+inet(evdev)\"\n";
    // On the first compile `added` is empty, so the null `names_from` is not touched. Later the
    // key names come from the keymap about to be replaced.
    for (const auto &[keysym, code] : added) {
        char name[64];
        xkb_keysym_get_name(keysym, name, sizeof name);
        source += "    key <" + std::string(xkb_keymap_key_get_name(names_from, code)) + "> { [ " + name + " ] };\n";
    }
    source += "  };\n};\n";
    return source;
}

} // namespace

KeyLayout::KeyLayout()
{
    context_ = xkb_context_new(XKB_CONTEXT_NO_ENVIRONMENT_NAMES);
    if (!context_)
        throw ActionError("Can’t describe a keyboard: libxkbcommon could not start.", kNoKeyboard);
    compile();
    // Spare codes have a name to refer to in the source but no symbols. They are gathered once,
    // before any key is added.
    for (uint32_t code = xkb_keymap_min_keycode(keymap_); code <= kLastCode; ++code)
        if (xkb_keymap_key_get_name(keymap_, code) && xkb_keymap_num_layouts_for_key(keymap_, code) == 0)
            spare_.push_back(code);
}

KeyLayout::~KeyLayout()
{
    xkb_state_unref(state_);
    xkb_keymap_unref(keymap_);
    xkb_context_unref(context_);
}

void KeyLayout::compile()
{
    const std::string source = keymap_source(added_, keymap_);
    xkb_keymap *keymap
        = xkb_keymap_new_from_string(context_, source.c_str(), XKB_KEYMAP_FORMAT_TEXT_V1, XKB_KEYMAP_COMPILE_NO_FLAGS);
    if (!keymap)
        throw ActionError("Can’t describe a keyboard: the US layout is missing (Debian package xkb-data).",
                          kNoKeyboard);
    char *text = xkb_keymap_get_as_string(keymap, XKB_KEYMAP_FORMAT_TEXT_V1);
    text_ = text ? text : "";
    free(text);
    xkb_state *state = xkb_state_new(keymap);
    // A new state starts with every key up; replaying the held ones keeps, say, a held Shift in
    // force across the change.
    for (uint32_t code : down_)
        xkb_state_update_key(state, code, XKB_KEY_DOWN);
    // The old keymap is let go only now, because building the source read key names from it and a
    // failed compile must leave it in place.
    xkb_state_unref(state_);
    xkb_keymap_unref(keymap_);
    keymap_ = keymap;
    state_ = state;
    ++generation_;
}

KeyLayout::Key KeyLayout::find(uint32_t keysym) const
{
    const xkb_mod_mask_t shift = 1u << xkb_keymap_mod_get_index(keymap_, XKB_MOD_NAME_SHIFT);
    for (uint32_t code = xkb_keymap_min_keycode(keymap_); code <= kLastCode; ++code) {
        const xkb_level_index_t levels = xkb_keymap_num_levels_for_key(keymap_, code, 0);
        // Only the first two levels count, as higher ones need modifiers other than Shift.
        for (xkb_level_index_t level = 0; level < levels && level < 2; ++level) {
            const xkb_keysym_t *syms = nullptr;
            if (xkb_keymap_key_get_syms_by_level(keymap_, code, 0, level, &syms) != 1 || syms[0] != keysym)
                continue;
            xkb_mod_mask_t masks[8];
            const size_t count = xkb_keymap_key_get_mods_for_level(keymap_, code, 0, level, masks, 8);
            // A level may be reached in several ways; only no modifier or Shift alone will do. "A"
            // sits on level 1 and comes back with shift true.
            for (size_t i = 0; i < count; ++i)
                if (masks[i] == 0 || masks[i] == shift)
                    return {code, masks[i] == shift};
        }
    }
    return {};
}

KeyLayout::Key KeyLayout::key_for(uint32_t keysym)
{
    if (const Key found = find(keysym); found.code != 0)
        return found;
    auto free_code = std::find_if(spare_.begin(), spare_.end(), [this](uint32_t code) {
        return !is_down(code)
            && std::none_of(added_.begin(), added_.end(), [code](const auto &entry) { return entry.second == code; });
    });
    if (free_code == spare_.end()) {
        // Every spare code carries a character typed before: start over with the ones not held.
        for (auto it = added_.begin(); it != added_.end();)
            it = is_down(it->second) ? std::next(it) : added_.erase(it);
        // What is left in `added_` is held, so checking for held keys is enough here.
        free_code = std::find_if(spare_.begin(), spare_.end(), [this](uint32_t code) { return !is_down(code); });
        if (free_code == spare_.end())
            return {};
    }
    added_[keysym] = *free_code;
    compile();
    // The new key has its symbol on the first level, so it needs no Shift.
    return {*free_code, false};
}

bool KeyLayout::press(uint32_t code, bool down)
{
    // Each code is listed once, however often it is pressed.
    if (down && !is_down(code))
        down_.push_back(code);
    if (!down)
        down_.erase(std::remove(down_.begin(), down_.end(), code), down_.end());
    return xkb_state_update_key(state_, code, down ? XKB_KEY_DOWN : XKB_KEY_UP) != 0;
}

KeyLayout::Modifiers KeyLayout::modifiers() const
{
    return {xkb_state_serialize_mods(state_, XKB_STATE_MODS_DEPRESSED),
            xkb_state_serialize_mods(state_, XKB_STATE_MODS_LATCHED),
            xkb_state_serialize_mods(state_, XKB_STATE_MODS_LOCKED),
            xkb_state_serialize_layout(state_, XKB_STATE_LAYOUT_EFFECTIVE)};
}

bool KeyLayout::is_down(uint32_t code) const { return std::find(down_.begin(), down_.end(), code) != down_.end(); }
