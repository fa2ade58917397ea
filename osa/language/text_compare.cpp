/*
 * Compares two texts under switches that say which differences count. Each text is first reduced
 * to a key with the ignored differences removed, then the keys are compared byte by byte or with
 * runs of digits taken as numbers.
 */
#include "text_compare.h"

#include "utf8.h"
#include "value.h"

#include <cstring>

namespace {

bool is_punctuation(char c)
{
    // strchr also finds the terminating zero, so a zero byte has to be ruled out first. The hyphen
    // is missing from the set because it has its own switch.
    return c != '\0' && std::strchr(".,?:;!\\'\"`()[]{}/", c) != nullptr;
}

bool is_white(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Digit runs are compared as text, never converted, so their length cannot overflow. With leading
// zeros skipped, the longer run is the larger number: "file10" follows "file9", and "007" equals
// "7".
int compare_numeric(const std::string &a, const std::string &b)
{
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        if (is_digit(a[i]) && is_digit(b[j])) {
            std::size_t ei = i;
            std::size_t ej = j;
            while (ei < a.size() && is_digit(a[ei]))
                ++ei;
            while (ej < b.size() && is_digit(b[ej]))
                ++ej;
            std::size_t si = i;
            std::size_t sj = j;
            // Stops one short of the end so that a run of zeros keeps a digit.
            while (si + 1 < ei && a[si] == '0')
                ++si;
            while (sj + 1 < ej && b[sj] == '0')
                ++sj;
            if (ei - si != ej - sj)
                return ei - si < ej - sj ? -1 : 1;
            const int c = a.compare(si, ei - si, b, sj, ej - sj);
            if (c != 0)
                return c < 0 ? -1 : 1;
            i = ei;
            j = ej;
            continue;
        }
        if (a[i] != b[j])
            return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[j]) ? -1 : 1;
        ++i;
        ++j;
    }
    if (i < a.size())
        return 1;
    return j < b.size() ? -1 : 0;
}

// The Latin-1 letters U+00C0 to U+00FF without their accents; a space keeps a sign as it is.
const char kLatin1Bases[] = "AAAAAA CEEEEIIII"
                            "DNOOOOO OUUUUY  "
                            "aaaaaa ceeeeiiii"
                            "dnooooo ouuuuy y";

std::string without_diacriticals(const std::string &text)
{
    std::u32string s = utf8_decode(text);
    // é is U+00E9, index 41 in the table, which holds `e`. Characters outside the range stay as
    // they are.
    for (char32_t &c : s)
        if (c >= 0xC0 && c <= 0xFF && kLatin1Bases[c - 0xC0] != ' ')
            c = static_cast<char32_t>(kLatin1Bases[c - 0xC0]);
    return utf8_encode(s);
}

} // namespace

std::string comparison_key(const std::string &text, const TextConsidering &how)
{
    std::string out = how.letter_case ? text : fold_case(text);
    if (!how.diacriticals)
        out = without_diacriticals(out);
    if (how.white_space && how.punctuation && how.hyphens)
        return out;
    std::string kept;
    kept.reserve(out.size());
    // Going byte by byte is enough in UTF-8: the characters dropped are all ASCII, which never
    // occurs inside a longer sequence.
    for (char c : out) {
        if ((!how.white_space && is_white(c)) || (!how.punctuation && is_punctuation(c)) || (!how.hyphens && c == '-'))
            continue;
        kept += c;
    }
    return kept;
}

int compare_texts(const std::string &a, const std::string &b, const TextConsidering &how)
{
    const std::string x = comparison_key(a, how);
    const std::string y = comparison_key(b, how);
    if (how.numeric_strings)
        return compare_numeric(x, y);
    const int c = x.compare(y);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}
