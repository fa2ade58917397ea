#pragma once

#include "token.h"

#include <string>
#include <vector>

// Splits a script into tokens; comments and line continuations vanish here.
class Lexer {
public:
    explicit Lexer(const std::u32string &source);

    std::vector<Token> tokenize();

private:
    char32_t peek(std::size_t ahead = 0) const;
    void skip_block_comment();
    void skip_line_comment();
    Token read_word();
    Token read_piped();
    Token read_chevron();
    Token read_number();
    // The two letters after the digits make an ordinal (`1st`, `22nd`, `13th`) and end the word.
    bool is_ordinal_suffix(const std::string &digits) const;
    Token read_string(char32_t close);
    Token read_symbol();

    const std::u32string &source_;
    std::size_t pos_ = 0;
};
