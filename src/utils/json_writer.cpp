#include "utils/json_writer.h"

#include <cstdint>

namespace {

void append_escape(std::string &out, std::uint32_t unit)
{
    static const char digits[] = "0123456789abcdef";
    out += "\\u";
    for (int shift = 12; shift >= 0; shift -= 4)
        out += digits[(unit >> shift) & 0xF];
}

// Decodes one character at s (never past end); surrogates in their three-byte form are
// accepted. Returns the bytes used, with U+FFFD for a byte that starts nothing valid.
std::size_t decode(const unsigned char *s, const unsigned char *end, std::uint32_t *cp)
{
    const unsigned char b = s[0];
    std::size_t n = 0;
    if (b >= 0xC2 && b <= 0xDF) {
        n = 2;
        *cp = b & 0x1F;
    } else if (b >= 0xE0 && b <= 0xEF) {
        n = 3;
        *cp = b & 0x0F;
    } else if (b >= 0xF0 && b <= 0xF4) {
        n = 4;
        *cp = b & 0x07;
    }
    // Bytes 0x80 to 0xC1 and above 0xF4 leave n at 0. The length is tested before the loop so that
    // a character cut off by the end of the text is not read past it.
    if (n == 0 || static_cast<std::size_t>(end - s) < n) {
        *cp = 0xFFFD;
        return 1;
    }
    for (std::size_t i = 1; i < n; ++i) {
        // A bad continuation byte uses up the lead byte alone, so the next one is looked at
        // afresh: E2 41 gives U+FFFD, then the letter A.
        if ((s[i] & 0xC0) != 0x80) {
            *cp = 0xFFFD;
            return 1;
        }
        *cp = (*cp << 6) | (s[i] & 0x3F);
    }
    // E0 80 80 would otherwise pass as U+0000. Two-byte forms need no test, as the leads C0 and C1
    // are not accepted above.
    const bool overlong = (n == 3 && *cp < 0x800) || (n == 4 && *cp < 0x10000);
    if (overlong || *cp > 0x10FFFF) {
        *cp = 0xFFFD;
        return 1;
    }
    return n;
}

void append_string(std::string &out, const std::string &text)
{
    out += '"';
    const auto *s = reinterpret_cast<const unsigned char *>(text.data());
    const auto *end = s + text.size();
    while (s < end) {
        const unsigned char c = *s;
        if (c < 0x80) {
            ++s;
            switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20 || c == 0x7F)
                    append_escape(out, c);
                else
                    out += static_cast<char>(c);
            }
            continue;
        }
        std::uint32_t cp = 0;
        s += decode(s, end, &cp);
        if (cp < 0x10000) {
            append_escape(out, cp);
        } else {
            append_escape(out, 0xD800 + ((cp - 0x10000) >> 10));
            append_escape(out, 0xDC00 + ((cp - 0x10000) & 0x3FF));
        }
    }
    out += '"';
}

void append_value(std::string &out, const Json &value, int indent)
{
    // Members sit four spaces deeper than the brackets; the closing bracket goes back to `indent`.
    const std::string inner(static_cast<std::size_t>(indent + 4), ' ');
    if (value.is_object()) {
        if (value.empty()) {
            out += "{}";
            return;
        }
        out += "{\n";
        bool first = true;
        for (const auto &[key, member] : value.items()) {
            if (!first)
                out += ",\n";
            first = false;
            out += inner;
            append_string(out, key);
            out += ": ";
            append_value(out, member, indent + 4);
        }
        out += '\n';
        out.append(static_cast<std::size_t>(indent), ' ');
        out += '}';
    } else if (value.is_array()) {
        if (value.empty()) {
            out += "[]";
            return;
        }
        out += "[\n";
        bool first = true;
        for (const Json &element : value) {
            if (!first)
                out += ",\n";
            first = false;
            out += inner;
            append_value(out, element, indent + 4);
        }
        out += '\n';
        out.append(static_cast<std::size_t>(indent), ' ');
        out += ']';
    } else if (value.is_string()) {
        append_string(out, value.get_ref<const std::string &>());
    } else {
        // nlohmann writes a double that is infinite or not a number as null.
        out += value.dump();
    }
}

} // namespace

std::string write_profile_json(const Json &value)
{
    std::string out;
    append_value(out, value, 0);
    return out;
}
