#pragma once

#include <cstddef>
#include <string>

// Scripts are measured in characters, so offsets in error reports match what the user sees.
// Invalid sequences (overlong forms such as C0 AF, surrogates, stray continuation bytes) become
// U+FFFD; when `invalid_at` is given it receives the character offset of the first one, or npos.
std::u32string utf8_decode(const std::string &text, std::size_t *invalid_at = nullptr);
std::string utf8_encode(const std::u32string &text);
std::string utf8_encode(char32_t c);
