/*
 * Cuts decoded text into tokens in one forward pass. tokenize looks at the character under pos_
 * and hands over to a reader, which starts on the first character of its token and leaves pos_
 * just past the last. Token and error positions are indexes into the decoded text, not bytes. Line
 * breaks become tokens because they end statements, while blanks, comments and continued line ends
 * leave none. pos_ is not reset, so one Lexer serves one pass.
 */
#include "lexer.h"

#include "script_error.h"
#include "utf8.h"

#include <cmath>
#include <cstdlib>

namespace {

constexpr char32_t kContinuation = 0x00AC;  // ¬
constexpr char32_t kOpenCurly = 0x201C;     // “
constexpr char32_t kCloseCurly = 0x201D;    // ”
// Whole literals up to this value get the integer flag: 536870911 has it, 536870912 is still a
// Number token but without it.
constexpr double kLargestInteger = 536870911.0;

bool is_newline(char32_t c) { return c == U'\n' || c == U'\r'; }
bool is_blank(char32_t c)
{
    return c == U' ' || c == U'\t' || c == 0x00A0 || c == U'\f' || c == U'\v' || c == 0xFEFF;  // FEFF: a BOM
}
bool is_digit(char32_t c) { return c >= U'0' && c <= U'9'; }

bool is_symbol_char(char32_t c)
{
    switch (c) {
    case U'&': case U'+': case U'-': case U'*': case U'/': case U'^': case U'(': case U')':
    case U'{': case U'}': case U'[': case U']': case U',': case U':': case U'=': case U'<': case U'>':
    case 0x2260: case 0x2264: case 0x2265: case 0x00F7:  // ≠ ≤ ≥ ÷
        return true;
    default:
        return false;
    }
}

// From 0xC0 up, a character belongs to a word unless it is listed here, which lets in accented
// letters and other alphabets without a table. The exclusions make `a≠b` three tokens and let a
// curly apostrophe end the word before `’s`.
bool is_word_start(char32_t c)
{
    if ((c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || c == U'_')
        return true;
    return c >= 0xC0 && c != kOpenCurly && c != kCloseCurly && !is_symbol_char(c) && c != 0x00AB
        && c != 0x00BB && c != 0x2018 && c != 0x2019 && c != 0xFFFD;
}

bool is_word_char(char32_t c) { return is_word_start(c) || is_digit(c); }

// Only A to Z are folded, so names that differ in the case of an accented letter stay different.
char32_t ascii_lower(char32_t c) { return (c >= U'A' && c <= U'Z') ? c - U'A' + U'a' : c; }

} // namespace

// Only a reference is kept, so the text must live as long as the lexer.
Lexer::Lexer(const std::u32string &source) : source_(source) {}

// Past the end this gives NUL, which is no digit, blank or word character, so lookahead needs no
// bounds check. A real NUL looks the same, which is why loops that accept any character test pos_
// against the size.
char32_t Lexer::peek(std::size_t ahead) const
{
    return pos_ + ahead < source_.size() ? source_[pos_ + ahead] : U'\0';
}

// The order of the tests matters: `--` and `(*` must be seen before `-` and `(` are taken as
// symbols, and `.5` before the dot is rejected.
std::vector<Token> Lexer::tokenize()
{
    std::vector<Token> tokens;
    while (pos_ < source_.size()) {
        const char32_t c = peek();
        if (is_blank(c)) {
            ++pos_;
        } else if (c == kContinuation) {
            // One line break after the mark is swallowed, with CR LF counting as one. With no
            // break there, the mark is skipped like a blank.
            ++pos_;
            while (is_blank(peek()))
                ++pos_;
            if (peek() == U'\r')
                ++pos_;
            if (peek() == U'\n')
                ++pos_;
        } else if (is_newline(c)) {
            Token t;
            t.kind = Token::Kind::Newline;
            t.start = pos_;
            pos_ += (c == U'\r' && peek(1) == U'\n') ? 2 : 1;
            t.end = pos_;
            tokens.push_back(t);
        } else if (c == U'-' && peek(1) == U'-') {
            skip_line_comment();
        } else if (c == U'#') {
            skip_line_comment();
        } else if (c == U'(' && peek(1) == U'*') {
            skip_block_comment();
        } else if (is_digit(c) || (c == U'.' && is_digit(peek(1)))) {
            tokens.push_back(read_number());
        } else if (c == U'"') {
            tokens.push_back(read_string(U'"'));
        } else if (c == kOpenCurly) {
            tokens.push_back(read_string(kCloseCurly));
        } else if (c == U'|') {
            tokens.push_back(read_piped());
        } else if (c == 0x00AB) {
            // The possessive must touch the text before it and its `s` must end the word, so `x's`
            // gives `x` and `'s`. A capital S is accepted too.
            tokens.push_back(read_chevron());
        } else if ((c == U'\'' || c == 0x2019) && ascii_lower(peek(1)) == U's' && !is_word_char(peek(2))
                   && !tokens.empty() && pos_ > 0 && !is_blank(source_[pos_ - 1])) {
            Token t;
            t.kind = Token::Kind::Symbol;
            t.text = "'s";
            t.start = pos_;
            pos_ += 2;
            t.end = pos_;
            tokens.push_back(t);
        } else if (c == U'\0') {
            // pos_ is in range here, so this is a NUL in the text and not the end marker of peek.
            throw ScriptError(ScriptError::Kind::Syntax, pos_, pos_ + 1,
                              "A NUL character can’t go in a script.", -2740);
        } else if (c == 0xFFFD) {
            throw ScriptError(ScriptError::Kind::Syntax, pos_, pos_ + 1,
                              "The script is not valid UTF-8 text.", -2740);
        } else if (is_word_start(c)) {
            tokens.push_back(read_word());
        } else if (is_symbol_char(c)) {
            tokens.push_back(read_symbol());
        } else {
            throw ScriptError(ScriptError::Kind::Syntax, pos_, pos_ + 1, "Unknown token.", -2740);
        }
    }
    // The list is never empty and ends with this zero-width token; Parser::peek and Parser::take
    // rely on it.
    Token end;
    end.kind = Token::Kind::End;
    end.start = end.end = source_.size();
    tokens.push_back(end);
    return tokens;
}

// The line break is left in place, so a statement with a comment behind it still gets its Newline
// token.
void Lexer::skip_line_comment()
{
    while (pos_ < source_.size() && !is_newline(peek()))
        ++pos_;
}

// Comments nest: in `(* a (* b *) c *)` the depth goes 1, 2, 1, 0, and only the last `*)` ends the
// comment. An unclosed one is reported from its opening mark.
void Lexer::skip_block_comment()
{
    const std::size_t start = pos_;
    int depth = 0;
    while (pos_ < source_.size()) {
        if (peek() == U'(' && peek(1) == U'*') {
            ++depth;
            pos_ += 2;
        } else if (peek() == U'*' && peek(1) == U')') {
            pos_ += 2;
            if (--depth == 0)
                return;
        } else {
            ++pos_;
        }
    }
    throw ScriptError(ScriptError::Kind::Syntax, start, source_.size(),
                      "Expected “*)” but found end of script.", -2741);
}

// An apostrophe belongs to the word only before a final `t`, as in `isn't`. The curly form is
// stored as a straight one, so both spellings match the same keyword. `raw` keeps the case as
// written for messages, while `text` is folded for comparison.
Token Lexer::read_word()
{
    Token t;
    t.kind = Token::Kind::Word;
    t.start = pos_;
    std::u32string word;
    while (is_word_char(peek()) || ((peek() == U'\'' || peek() == 0x2019) && ascii_lower(peek(1)) == U't'
                                     && !is_word_char(peek(2)) && !word.empty())) {
        const char32_t c = peek() == 0x2019 ? U'\'' : peek();
        word.push_back(c);
        ++pos_;
    }
    t.end = pos_;
    t.raw = utf8_encode(word);
    for (char32_t &c : word)
        c = ascii_lower(c);
    t.text = utf8_encode(word);
    return t;
}

// Case and blanks inside the bars are kept in `text` as well. The piped flag keeps the parser from
// reading the name as a keyword, so `|end|` can name a variable.
Token Lexer::read_piped()
{
    Token t;
    t.kind = Token::Kind::Word;
    t.piped = true;
    t.start = pos_++;
    std::u32string name;
    while (pos_ < source_.size() && source_[pos_] != U'|' && !is_newline(source_[pos_]))
        name.push_back(source_[pos_++]);
    if (peek() != U'|')
        throw ScriptError(ScriptError::Kind::Syntax, t.start, pos_, "Expected “|” but found end of line.", -2741);
    ++pos_;
    t.end = pos_;
    t.raw = t.text = utf8_encode(name);
    return t;
}

// Works like read_piped, except that the chevrons stay part of the name.
Token Lexer::read_chevron()
{
    Token t;
    t.kind = Token::Kind::Word;
    t.piped = true;
    t.start = pos_;
    std::u32string name;
    while (pos_ < source_.size() && source_[pos_] != 0x00BB && !is_newline(source_[pos_]))
        name.push_back(source_[pos_++]);
    if (peek() != 0x00BB)
        throw ScriptError(ScriptError::Kind::Syntax, t.start, pos_, "Expected “»” but found end of line.", -2741);
    name.push_back(source_[pos_++]);
    t.end = pos_;
    t.raw = t.text = utf8_encode(name);
    return t;
}

// The last digit selects the suffix unless a 1 stands before it: 21 takes `st`, but 11 and 112
// take `th`. A wrong pair such as `21th` is refused here and ends as an error in read_number.
bool Lexer::is_ordinal_suffix(const std::string &digits) const
{
    const char32_t a = ascii_lower(peek());
    const char32_t b = ascii_lower(peek(1));
    if (digits.empty() || is_word_char(peek(2)))
        return false;
    const int last = digits.back() - '0';
    const bool teen = digits.size() > 1 && digits[digits.size() - 2] == '1';
    const char *suffix = teen || last == 0 || last > 3 ? "th" : last == 1 ? "st" : last == 2 ? "nd" : "rd";
    return a == static_cast<char32_t>(suffix[0]) && b == static_cast<char32_t>(suffix[1]);
}

Token Lexer::read_number()
{
    Token t;
    t.kind = Token::Kind::Number;
    t.start = pos_;
    std::string digits;
    bool real = false;
    while (is_digit(peek()))
        digits += static_cast<char>(source_[pos_++]);
    // The dot is part of the number only when a digit follows it.
    if (peek() == U'.' && is_digit(peek(1))) {
        real = true;
        digits += static_cast<char>(source_[pos_++]);
        while (is_digit(peek()))
            digits += static_cast<char>(source_[pos_++]);
    }
    // An exponent needs a digit, after a sign if there is one: `2e-3` is a real, while the `e` of
    // `2e` is left for the identifier check below.
    if ((peek() == U'e' || peek() == U'E')
        && (is_digit(peek(1)) || ((peek(1) == U'+' || peek(1) == U'-') && is_digit(peek(2))))) {
        real = true;
        digits += 'e';
        ++pos_;
        if (peek() == U'+' || peek() == U'-')
            digits += static_cast<char>(source_[pos_++]);
        while (is_digit(peek()))
            digits += static_cast<char>(source_[pos_++]);
    }
    if (!real && is_ordinal_suffix(digits)) {
        // `1st`, `2nd`, `23rd`, `4th`: an ordinal word, as `first` is.
        t.kind = Token::Kind::Word;
        for (int i = 0; i < 2; ++i)
            digits += static_cast<char>(ascii_lower(source_[pos_++]));
        t.end = pos_;
        t.raw = t.text = digits;
        return t;
    }
    if (is_word_start(peek()))
        throw ScriptError(ScriptError::Kind::Syntax, t.start, pos_ + 1,
                          "Expected end of line, etc. but found identifier.", -2741);
    t.end = pos_;
    t.number = std::strtod(digits.c_str(), nullptr);
    // strtod returns infinity for a literal such as `1e999`.
    if (!std::isfinite(t.number))
        throw ScriptError(ScriptError::Kind::Syntax, t.start, t.end, "The number is too large.", -2702);
    t.integer = !real && t.number <= kLargestInteger;
    t.text = digits;
    return t;
}

// Only the matching closing mark ends the string, so straight quotes can stand inside curly ones.
// Line breaks are allowed inside.
Token Lexer::read_string(char32_t close)
{
    Token t;
    t.kind = Token::Kind::String;
    t.start = pos_;
    ++pos_;
    std::u32string value;
    while (true) {
        if (pos_ >= source_.size())
            throw ScriptError(ScriptError::Kind::Syntax, t.start, source_.size(),
                              "Expected “\"” but found end of script.", -2741);
        const char32_t c = source_[pos_++];
        if (c == close)
            break;
        if (c == U'\\' && pos_ < source_.size()) {
            const char32_t e = source_[pos_++];
            switch (e) {
            case U'n': value.push_back(U'\n'); break;
            case U't': value.push_back(U'\t'); break;
            case U'r': value.push_back(U'\r'); break;
            case U'"': value.push_back(U'"'); break;
            case U'\\': value.push_back(U'\\'); break;
            // An unknown escape keeps its backslash: `\q` stays two characters.
            default:
                value.push_back(U'\\');
                value.push_back(e);
            }
            continue;
        }
        value.push_back(c);
    }
    t.end = pos_;
    t.text = utf8_encode(value);
    return t;
}

// Two-character operators and their single signs get one spelling, so the parser needs to test
// only for `≤`, `≥`, `≠` and `/`.
Token Lexer::read_symbol()
{
    Token t;
    t.kind = Token::Kind::Symbol;
    t.start = pos_;
    const char32_t c = source_[pos_++];
    const char32_t next = peek();
    if (c == U'<' && next == U'=') {
        ++pos_;
        t.text = "≤";
    } else if (c == U'>' && next == U'=') {
        ++pos_;
        t.text = "≥";
    } else if (c == U'<' && next == U'>') {
        ++pos_;
        t.text = "≠";
    } else if (c == 0x00F7) {
        t.text = "/";
    } else if (c == U'[' || c == U']') {
        t.text = c == U'[' ? "{" : "}";  // `[1, 2]` is a list, written as AppleScript rewrites it
    } else {
        t.text = utf8_encode(c);
    }
    t.end = pos_;
    return t;
}
