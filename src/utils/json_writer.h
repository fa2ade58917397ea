#pragma once

#include "utils/config.h"

#include <string>

// The profile's file text: 4-space indentation, ASCII only, every character above
// U+007F as a lower-case \u escape (a surrogate pair above U+FFFF), no newline at the
// end; the same text as nlohmann's dump(4, ' ', true). Unlike dump it writes a lone
// surrogate that the reader kept back as the escape it was read from.
std::string write_profile_json(const Json &value);
