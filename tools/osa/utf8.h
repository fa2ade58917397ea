#pragma once

#include <string>

// Scripts are measured in characters, so offsets in error reports match what the user sees.
std::u32string utf8_decode(const std::string &text);
std::string utf8_encode(const std::u32string &text);
std::string utf8_encode(char32_t c);
