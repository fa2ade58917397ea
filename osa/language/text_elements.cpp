/*
 * Splits UTF-8 text into characters, words, paragraphs and delimited items, and finds or cuts out
 * pieces of it. Work that counts characters decodes to UTF-32 first, so an index is a character,
 * and encodes the pieces again on the way out. Line breaks and delimiters are searched in the raw
 * bytes instead, which leaves the bytes of each piece as they were. The span functions return
 * 1-based inclusive pairs, the same form that text_range takes.
 */
#include "text_elements.h"

#include "utf8.h"
#include "value.h"

namespace {

// Below U+00C0 just ASCII letters, digits and the underscore count. From there up everything
// counts except the signs × and ÷, two punctuation blocks and U+FFFD, so a bad byte ends a word,
// while a run of Chinese characters makes one long word.
bool word_char(char32_t c)
{
    return (c >= U'0' && c <= U'9') || (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || c == U'_'
        || (c >= 0xC0 && c != 0xD7 && c != 0xF7 && !(c >= 0x2000 && c <= 0x206F) && !(c >= 0x3000 && c <= 0x303F)
            && c != 0xFFFD);
}

} // namespace

std::vector<std::string> text_characters(const std::string &text)
{
    // Bytes that are not valid UTF-8 come out as U+FFFD, so joining the result need not give back
    // the same bytes.
    std::vector<std::string> out;
    for (char32_t c : utf8_decode(text))
        out.push_back(utf8_encode(c));
    return out;
}

std::vector<std::pair<long long, long long>> text_word_spans(const std::string &text)
{
    const std::u32string s = utf8_decode(text);
    std::vector<std::pair<long long, long long>> out;
    long long begin = -1;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char32_t c = s[i];
        // A joiner needs an open word before it and a word character after it: "don't stop." gives
        // (1, 5) and (7, 10), with the final period left out.
        const bool joiner = (c == U'\'' || c == 0x2019 || c == U'.') && begin >= 0 && i + 1 < s.size()
            && word_char(s[i + 1]);
        if (word_char(c) || joiner) {
            if (begin < 0)
                begin = static_cast<long long>(i);
        } else if (begin >= 0) {
            // i is the 0-based index just past the word, which is also the 1-based position of its
            // last character; hence no + 1 here.
            out.emplace_back(begin + 1, static_cast<long long>(i));
            begin = -1;
        }
    }
    if (begin >= 0)
        out.emplace_back(begin + 1, static_cast<long long>(s.size()));
    return out;
}

std::vector<std::string> text_words(const std::string &text)
{
    const std::u32string s = utf8_decode(text);
    std::vector<std::string> out;
    // The spans count characters, so they must be applied to the decoded text and not to the
    // bytes.
    for (const auto &span : text_word_spans(text))
        out.push_back(utf8_encode(s.substr(static_cast<std::size_t>(span.first - 1),
                                           static_cast<std::size_t>(span.second - span.first + 1))));
    return out;
}

std::vector<std::pair<long long, long long>> text_paragraph_spans(const std::string &text)
{
    const std::u32string s = utf8_decode(text);
    std::vector<std::pair<long long, long long>> out;
    long long begin = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == U'\n' || s[i] == U'\r') {
            // For "a\r\n\nb" the spans are (1, 1), (4, 3) and (5, 5); the middle one is the empty
            // paragraph. text_paragraphs must split at the same places.
            out.emplace_back(begin + 1, static_cast<long long>(i));
            if (s[i] == U'\r' && i + 1 < s.size() && s[i + 1] == U'\n')
                ++i;
            begin = static_cast<long long>(i) + 1;
        }
    }
    if (begin < static_cast<long long>(s.size()))
        out.emplace_back(begin + 1, static_cast<long long>(s.size()));
    return out;
}

std::vector<std::string> text_paragraphs(const std::string &text)
{
    std::vector<std::string> out;
    if (text.empty())
        return out;
    std::string line;
    // Going byte by byte is enough, since CR and LF never occur inside a multi-byte UTF-8
    // sequence.
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\n' || c == '\r') {
            out.push_back(line);
            line.clear();
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            line += c;
        }
    }
    if (!line.empty() || (text.back() != '\n' && text.back() != '\r'))
        out.push_back(line);
    return out;
}

std::vector<std::string> text_items(const std::string &text, const std::vector<std::string> &delimiters,
                                    bool consider_case)
{
    // Empty delimiters must go: one would match at pos with length 0, and the loop below would
    // never advance.
    std::vector<std::string> usable;
    for (const std::string &d : delimiters)
        if (!d.empty())
            usable.push_back(consider_case ? d : fold_case(d));
    // Here an empty text gives no items, whereas with a usable delimiter it gives one empty item.
    if (usable.empty())
        return text_characters(text);
    // fold_case keeps byte lengths, so positions found in the folded text hold in the original.
    const std::string haystack = consider_case ? text : fold_case(text);
    std::vector<std::string> out;
    std::size_t from = 0;
    std::size_t pos = 0;
    while (pos <= haystack.size()) {
        std::size_t best = std::string::npos;
        std::size_t length = 0;
        for (const std::string &d : usable) {
            const std::size_t found = haystack.find(d, pos);
            // The earliest match wins, and the longest among those at the same place: "a--b" split
            // at "-" and "--" gives "a" and "b", with no empty item between.
            if (found != std::string::npos && (found < best || (found == best && d.size() > length))) {
                best = found;
                length = d.size();
            }
        }
        if (best == std::string::npos)
            break;
        out.push_back(text.substr(from, best - from));
        from = pos = best + length;
    }
    // Also runs when a delimiter ends the text: from then equals the size, and "a," gives "a" and
    // "".
    out.push_back(text.substr(from));
    return out;
}

std::string text_range(const std::string &text, long long first, long long last)
{
    // A last one below first gives an empty text, so the spans of empty paragraphs work here too.
    const std::u32string s = utf8_decode(text);
    return utf8_encode(s.substr(static_cast<std::size_t>(first - 1), static_cast<std::size_t>(last - first + 1)));
}

std::size_t text_length(const std::string &text) { return utf8_decode(text).size(); }

long long text_offset(const std::string &needle, const std::string &haystack, bool consider_case)
{
    // find would report an empty needle at position 0, which would come out as 1.
    if (needle.empty())
        return 0;
    const std::string h = consider_case ? haystack : fold_case(haystack);
    const std::string n = consider_case ? needle : fold_case(needle);
    const std::size_t found = h.find(n);
    if (found == std::string::npos)
        return 0;
    // found is a byte offset, valid in the original because folding keeps lengths. For "b" in "éb"
    // it is 2; the prefix decodes to one character, so the result is 2.
    return static_cast<long long>(utf8_decode(haystack.substr(0, found)).size()) + 1;
}

std::string shell_quoted(const std::string &text)
{
    std::string out = "'";
    for (char c : text) {
        // Nothing can be escaped inside single quotes, so the quote is closed, an escaped one
        // added and a new one opened: it's becomes 'it'\''s'.
        if (c == '\'')
            out += "'\\''";
        else
            out += c;
    }
    return out + "'";
}
