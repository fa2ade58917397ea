/*
 * Parses JSON text by recursive descent and carries on past flaws it can work round, noting them
 * in a list, while syntax errors and too deep nesting throw std::runtime_error. read_document
 * reads one value and requires that nothing but white space follows. read_value looks at the next
 * byte and hands over to the reader for that type, and the object and list readers call it again
 * for their contents. They share the cursor p_, which is left just past what was consumed. A path
 * built on the way down names the place in a note.
 */
#include "utils/json_reader.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <unordered_set>

#include <locale.h>

namespace {

// from_chars leaves its result alone when the number is out of range; strtod tells an
// overflow (infinity) from an underflow (zero), and the C locale keeps "." as the point.
double read_out_of_range(const std::string &token)
{
    static const locale_t c_locale = ::newlocale(LC_NUMERIC_MASK, "C", locale_t(nullptr));
    return ::strtod_l(token.c_str(), nullptr, c_locale);
}

class LenientReader {
public:
    LenientReader(const QByteArray &text, int max_depth, QStringList *problems)
        : p_(text.constData()), begin_(text.constData()), end_(text.constData() + text.size()),
          max_depth_(max_depth), problems_(problems)
    {
    }

    Json read_document()
    {
        skip_space();
        Json value = read_value(QStringLiteral("(top level)"), 0);
        skip_space();
        if (p_ != end_)
            fail("unexpected text after the end of the JSON value");
        return value;
    }

private:
    // p_ must stand on the offending byte when this is called, since the position is counted from
    // begin_ up to it. Columns count bytes, so a two-byte character before the error adds 2.
    [[noreturn]] void fail(const std::string &what) const
    {
        if (p_ >= end_)
            throw std::runtime_error("syntax error: unexpected end of input");
        int line = 1;
        int column = 1;
        for (const char *c = begin_; c < p_; ++c) {
            if (*c == '\n') {
                ++line;
                column = 1;
            } else {
                ++column;
            }
        }
        throw std::runtime_error("syntax error at line " + std::to_string(line) + ", column "
                                 + std::to_string(column) + ": " + what);
    }

    void note(const QString &where, const QString &what) { problems_->append(where + QStringLiteral(": ") + what); }

    void skip_space()
    {
        while (p_ < end_ && (*p_ == ' ' || *p_ == '\t' || *p_ == '\n' || *p_ == '\r'))
            ++p_;
    }

    // Throws at the end of the text, so callers may read the byte without a bounds check of their
    // own; an unclosed string or list ends here.
    char peek() const
    {
        if (p_ >= end_)
            throw std::runtime_error("syntax error: unexpected end of input");
        return *p_;
    }

    void expect(char wanted)
    {
        if (peek() != wanted)
            fail(std::string("expected '") + wanted + "'");
        ++p_;
    }

    // where names the value for notes, and depth counts the containers already open. Containers
    // get depth + 1, so the outermost object or list is at 1 and plain values do not count.
    Json read_value(const QString &where, int depth)
    {
        switch (peek()) {
        case '{':
            return read_object(where, depth + 1);
        case '[':
            return read_array(where, depth + 1);
        case '"':
            return read_string(where);
        case 't':
            return read_literal("true", Json(true));
        case 'f':
            return read_literal("false", Json(false));
        case 'n':
            return read_literal("null", Json(nullptr));
        default:
            if (*p_ == '-' || (*p_ >= '0' && *p_ <= '9'))
                return read_number(where);
            fail("a value was expected");
        }
    }

    void check_depth(int depth) const
    {
        // Checked before the container's contents are read, so the recursion through read_value
        // stops at max_depth_ open containers and one more throws.
        if (depth > max_depth_)
            throw std::runtime_error("values nested more than " + std::to_string(max_depth_) + " levels deep");
    }

    Json read_literal(const char *word, Json value)
    {
        // Matches the word alone; in a text such as truex the x is left for the caller, which
        // rejects it.
        for (const char *w = word; *w; ++w) {
            if (p_ >= end_ || *p_ != *w)
                fail(std::string("invalid literal, expected ") + word);
            ++p_;
        }
        return value;
    }

    Json read_object(const QString &where, int depth)
    {
        check_depth(depth);
        ++p_;
        Json object = Json::object();
        Json::object_t &members = object.get_ref<Json::object_t &>();
        std::unordered_set<std::string> seen;
        skip_space();
        if (peek() == '}') {
            ++p_;
            return object;
        }
        for (;;) {
            skip_space();
            if (peek() != '"')
                fail("a member name in quotes was expected");
            const QString key_where = where + QStringLiteral(" (a member name)");
            std::string key = read_string(key_where).get<std::string>();
            skip_space();
            expect(':');
            skip_space();
            // Members of the outermost object are named by the key alone, deeper ones by a path:
            // the key a in the first mapping becomes mappings[0].a.
            const QString child = depth == 1 ? QString::fromStdString(key)
                                             : where + QLatin1Char('.') + QString::fromStdString(key);
            Json value = read_value(child, depth);
            // insert copies the key, so the move in the branch below leaves seen intact. The set
            // lookup replaces a scan of the members for each key, and the linear find is left to
            // repeated keys.
            if (seen.insert(key).second) {
                // The member list is a vector underneath: appending skips ordered_map's linear search.
                members.emplace_back(std::move(key), std::move(value));
            } else {
                merge_repeated(members, key, std::move(value), child, depth);
            }
            skip_space();
            if (peek() == ',') {
                ++p_;
                continue;
            }
            expect('}');
            return object;
        }
    }

    // The first occurrence keeps its place in the key order whichever way the values are combined.
    // Lists are joined for the top-level mappings key alone: [a] and then [b] give [a, b]. Should
    // either not be a list, the later value replaces the earlier, as with other keys.
    void merge_repeated(Json::object_t &members, const std::string &key, Json value, const QString &where, int depth)
    {
        Json &first = members.find(key)->second;
        if (depth == 1 && key == "mappings" && first.is_array() && value.is_array()) {
            for (Json &record : value)
                first.push_back(std::move(record));
            note(where, QStringLiteral("the key appears more than once; the lists were joined"));
            return;
        }
        first = std::move(value);
        note(where, QStringLiteral("the key appears more than once; the last value is used"));
    }

    Json read_array(const QString &where, int depth)
    {
        check_depth(depth);
        ++p_;
        Json array = Json::array();
        skip_space();
        if (peek() == ']') {
            ++p_;
            return array;
        }
        for (;;) {
            skip_space();
            const QString child = where + QLatin1Char('[') + QString::number(array.size()) + QLatin1Char(']');
            array.push_back(read_value(child, depth));
            skip_space();
            if (peek() == ',') {
                ++p_;
                continue;
            }
            expect(']');
            return array;
        }
    }

    // The top bits go into a lead byte and six bits into each byte after it: U+20AC becomes E2 82
    // AC.
    static void append_code_point(std::string &out, std::uint32_t cp)
    {
        // Surrogates come out in their three-byte form, which the writer turns back into escapes.
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }

    std::uint32_t read_hex4()
    {
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = peek();
            value <<= 4;
            if (c >= '0' && c <= '9')
                value |= static_cast<std::uint32_t>(c - '0');
            else if (c >= 'a' && c <= 'f')
                value |= static_cast<std::uint32_t>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                value |= static_cast<std::uint32_t>(c - 'A' + 10);
            else
                fail("\\u must be followed by four hexadecimal digits");
            ++p_;
        }
        return value;
    }

    std::uint32_t read_escape()
    {
        const char c = peek();
        ++p_;
        switch (c) {
        case '"': return '"';
        case '\\': return '\\';
        case '/': return '/';
        case 'b': return '\b';
        case 'f': return '\f';
        case 'n': return '\n';
        case 'r': return '\r';
        case 't': return '\t';
        case 'u': break;
        default:
            // Steps back onto the bad character so that fail reports its column rather than the
            // next one.
            --p_;
            fail("invalid escape in a string");
        }
        const std::uint32_t unit = read_hex4();
        if (unit < 0xD800 || unit > 0xDBFF)
            return unit;
        if (end_ - p_ >= 6 && p_[0] == '\\' && p_[1] == 'u') {
            const char *back = p_;
            p_ += 2;
            const std::uint32_t low = read_hex4();
            if (low >= 0xDC00 && low <= 0xDFFF)
                return 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
            p_ = back;
        }
        return unit;
    }

    // Length of the valid UTF-8 sequence at p_, or 0 when it is not one.
    std::size_t utf8_length() const
    {
        const auto *s = reinterpret_cast<const unsigned char *>(p_);
        const std::ptrdiff_t left = end_ - p_;
        const unsigned char b = s[0];
        std::size_t n = 0;
        // The second byte has a narrower range after some lead bytes. E0 and F0 exclude overlong
        // forms, ED excludes surrogates and F4 excludes values above U+10FFFF; the leads C0, C1
        // and F5 upwards are refused outright.
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (b >= 0xC2 && b <= 0xDF) {
            n = 2;
        } else if (b >= 0xE0 && b <= 0xEF) {
            n = 3;
            if (b == 0xE0)
                low = 0xA0;
            if (b == 0xED)
                high = 0x9F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            n = 4;
            if (b == 0xF0)
                low = 0x90;
            if (b == 0xF4)
                high = 0x8F;
        } else {
            return 0;
        }
        // The length test must stay first: it keeps s[1] and the bytes after it inside the text.
        if (left < static_cast<std::ptrdiff_t>(n) || s[1] < low || s[1] > high)
            return 0;
        for (std::size_t i = 2; i < n; ++i) {
            if (s[i] < 0x80 || s[i] > 0xBF)
                return 0;
        }
        return n;
    }

    // p_ stands on the opening quote on entry and just past the closing one on return. Member
    // names are read here too.
    Json read_string(const QString &where)
    {
        ++p_;
        std::string out;
        bool replaced = false;
        for (;;) {
            const unsigned char c = static_cast<unsigned char>(peek());
            if (c == '"') {
                ++p_;
                break;
            }
            if (c == '\\') {
                ++p_;
                append_code_point(out, read_escape());
            } else if (c < 0x20) {
                fail("a control character must be escaped in a string");
            } else if (c < 0x80) {
                out += static_cast<char>(c);
                ++p_;
            } else if (const std::size_t n = utf8_length()) {
                out.append(p_, n);
                p_ += n;
            } else {
                // One byte is skipped per replacement, so a cut-off E2 82 before a quote gives two
                // replacement characters and the quote still closes the string.
                out += "\xEF\xBF\xBD";
                ++p_;
                replaced = true;
            }
        }
        if (replaced)
            note(where, QStringLiteral("bytes that are not UTF-8 were replaced by \uFFFD"));
        return Json(std::move(out));
    }

    // Follows the JSON grammar to find the token's end before converting it. After a leading 0 no
    // more digits are taken, so 01 leaves the 1 behind and the caller rejects it.
    Json read_number(const QString &where)
    {
        const char *start = p_;
        bool whole = true;
        if (*p_ == '-')
            ++p_;
        if (peek() == '0') {
            ++p_;
        } else if (*p_ >= '1' && *p_ <= '9') {
            while (p_ < end_ && *p_ >= '0' && *p_ <= '9')
                ++p_;
        } else {
            fail("a digit was expected");
        }
        if (p_ < end_ && *p_ == '.') {
            whole = false;
            ++p_;
            if (p_ >= end_ || *p_ < '0' || *p_ > '9')
                fail("a digit was expected after the decimal point");
            while (p_ < end_ && *p_ >= '0' && *p_ <= '9')
                ++p_;
        }
        if (p_ < end_ && (*p_ == 'e' || *p_ == 'E')) {
            whole = false;
            ++p_;
            if (p_ < end_ && (*p_ == '+' || *p_ == '-'))
                ++p_;
            if (p_ >= end_ || *p_ < '0' || *p_ > '9')
                fail("a digit was expected in the exponent");
            while (p_ < end_ && *p_ >= '0' && *p_ <= '9')
                ++p_;
        }
        const std::string token(start, p_);
        // Whole numbers stay exact where they fit, negative ones as int64 and the others as
        // uint64. One that does not fit falls through to the double conversion.
        if (whole) {
            if (token[0] == '-') {
                std::int64_t value = 0;
                if (std::from_chars(token.data(), token.data() + token.size(), value).ec == std::errc())
                    return Json(value);
            } else {
                std::uint64_t value = 0;
                if (std::from_chars(token.data(), token.data() + token.size(), value).ec == std::errc())
                    return Json(value);
            }
        }
        double value = 0;
        // value is still 0 here for 1e400 and 1e-400 alike. strtod gives infinity for the first,
        // which becomes null below, and zero for the second, which is kept without a note.
        if (std::from_chars(token.data(), token.data() + token.size(), value).ec == std::errc::result_out_of_range)
            value = read_out_of_range(token);
        if (std::isinf(value)) {
            note(where, QStringLiteral("the number %1 is too large to be read and was read as null")
                            .arg(QString::fromStdString(token)));
            return Json(nullptr);
        }
        // 18446744073709551616 is one more than a uint64 holds, so it arrives here and is noted as
        // 1.8446744073709552e+19.
        if (whole) {
            note(where, QStringLiteral("the whole number %1 does not fit in 64 bits and was read as %2")
                            .arg(QString::fromStdString(token), QString::fromStdString(Json(value).dump())));
        }
        return Json(value);
    }

    const char *p_;
    const char *begin_;
    const char *end_;
    int max_depth_;
    QStringList *problems_;
};

} // namespace

// The reader points into text and problems without copying them, and problems must not be null.
// Notes made before a syntax error stay in the list when the exception leaves.
Json read_json_leniently(const QByteArray &text, int max_depth, QStringList *problems)
{
    return LenientReader(text, max_depth, problems).read_document();
}
