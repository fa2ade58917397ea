#pragma once

#include <optional>

// The macOS virtual key code (the code AppleScript's `key code` takes) for a
// Qt key, by the key's position on the US layout. Modifiers play no part.
std::optional<int> qt_to_applescript_key(int qt_key);
