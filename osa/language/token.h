#pragma once

#include <cstddef>
#include <string>

struct Token {
    enum class Kind { Word, Number, String, Symbol, Newline, End };

    Kind kind = Kind::End;
    std::string text;   // lower-cased word, symbol, or the string's decoded contents
    std::string raw;    // the word as written, for messages
    double number = 0;
    bool integer = false;
    bool piped = false;  // |written between bars|: never a keyword
    std::size_t start = 0;
    std::size_t end = 0;
};
