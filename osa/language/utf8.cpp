/*
 * Converts between UTF-8 bytes and UTF-32 characters. Decoding reads the length from the lead
 * byte, gathers the payload bits and then checks the result; a failure at any point yields one
 * U+FFFD and moves on a single byte.
 */
#include "utf8.h"

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// The leading one bits of the first byte give the length; 0 means a continuation byte or a byte
// that cannot start a sequence.
int sequence_length(unsigned char lead)
{
    if (lead < 0x80)
        return 1;
    if ((lead >> 5) == 0x6)
        return 2;
    if ((lead >> 4) == 0xE)
        return 3;
    if ((lead >> 3) == 0x1E)
        return 4;
    return 0;
}

} // namespace

std::u32string utf8_decode(const std::string &text, std::size_t *invalid_at)
{
    std::u32string out;
    out.reserve(text.size());
    if (invalid_at)
        *invalid_at = std::string::npos;
    const auto bad = [&]() {
        // Taken before the push, so the offset is 0-based; later errors leave it alone.
        if (invalid_at && *invalid_at == std::string::npos)
            *invalid_at = out.size();
        out.push_back(kReplacement);
    };
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = sequence_length(lead);
        if (length == 0 || i + static_cast<std::size_t>(length) > text.size()) {
            bad();
            ++i;
            continue;
        }
        // The mask keeps the payload bits of the lead: 0x1F for two bytes, 0x0F for three, 0x07
        // for four.
        char32_t c = length == 1 ? lead : (lead & (0x7F >> length));
        bool valid = true;
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((next >> 6) != 0x2) {
                valid = false;
                break;
            }
            c = (c << 6) | (next & 0x3F);
        }
        // Indexed by length. C0 AF decodes to 0x2F, below the 0x80 that two bytes must reach, so
        // it is refused as overlong.
        static const char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (valid && (c < smallest[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)))
            valid = false;
        if (!valid) {
            bad();
            // Skipping just one byte lets a good character after a broken lead survive: C3 41
            // gives U+FFFD and "A".
            ++i;
            continue;
        }
        out.push_back(c);
        i += static_cast<std::size_t>(length);
    }
    return out;
}

// Does not check its input: surrogates and values above 0x10FFFF are for the caller to keep out.
// U+00E9 takes the two-byte branch and becomes C3 A9.
std::string utf8_encode(char32_t c)
{
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

std::string utf8_encode(const std::u32string &text)
{
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text)
        out += utf8_encode(c);
    return out;
}
