/*
 * Parses JSON text into a tree of JsonTree nodes by recursive descent and answers lookups by key.
 * JsonTree::parse runs a Reader over the text: value looks at the next character and hands over to
 * the routine for that kind, while object and array call value again for what they hold. They all
 * share one cursor, at_, which only moves forward. A false travels straight up to parse, which
 * turns it into nullopt, so a half-filled tree never gets out.
 */
#include "json_tree.h"

#include "utf8.h"

#include <cstdlib>

namespace {

// A reply nests a few levels per container; far deeper is not a reply but a fault.
constexpr int kMaxDepth = 256;

class Reader {
public:
    explicit Reader(const std::string &text) : text_(text) {}

    // Expects a fresh node in `out`: null leaves it untouched, and false sets only the kind and
    // relies on the default boolean.
    bool value(JsonTree &out, int depth)
    {
        skip_space();
        if (depth > kMaxDepth || at_ >= text_.size())
            return false;
        const char c = text_[at_];
        if (c == '{')
            return object(out, depth);
        if (c == '[')
            return array(out, depth);
        if (c == '"') {
            out.kind = JsonTree::Kind::Text;
            return string(out.text);
        }
        if (literal("true")) {
            out.kind = JsonTree::Kind::Boolean;
            out.boolean = true;
            return true;
        }
        if (literal("false")) {
            out.kind = JsonTree::Kind::Boolean;
            return true;
        }
        if (literal("null"))
            return true;
        return number(out);
    }

    bool at_end()
    {
        skip_space();
        return at_ == text_.size();
    }

private:
    void skip_space()
    {
        while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\n' || text_[at_] == '\r' || text_[at_] == '\t'))
            ++at_;
    }

    bool take(char c)
    {
        skip_space();
        if (at_ < text_.size() && text_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }

    bool literal(const char *word)
    {
        const std::string w(word);
        // Compares a prefix only, so "trueish" passes here; the leftover letters then fail at the
        // next comma, bracket or end check.
        if (text_.compare(at_, w.size(), w) != 0)
            return false;
        at_ += w.size();
        return true;
    }

    bool number(JsonTree &out)
    {
        // c_str() ends in a NUL, so strtod stops at the end of the text at the latest. The
        // distance it covered moves the cursor: "12.5," advances it by 4.
        const char *start = text_.c_str() + at_;
        char *end = nullptr;
        out.number = std::strtod(start, &end);
        if (end == start)
            return false;
        out.kind = JsonTree::Kind::Number;
        at_ += static_cast<std::size_t>(end - start);
        return true;
    }

    bool hex4(unsigned &code)
    {
        if (at_ + 4 > text_.size())
            return false;
        code = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = text_[at_++];
            // Each digit shifts the earlier ones up by four bits: "00e9" goes 0, 0, 0xE, 0xE9.
            code <<= 4;
            if (c >= '0' && c <= '9')
                code |= static_cast<unsigned>(c - '0');
            else if (c >= 'a' && c <= 'f')
                code |= static_cast<unsigned>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                code |= static_cast<unsigned>(c - 'A' + 10);
            else
                return false;
        }
        return true;
    }

    bool string(std::string &out)
    {
        ++at_;  // the opening quote
        while (at_ < text_.size()) {
            const char c = text_[at_++];
            if (c == '"')
                return true;
            if (c != '\\') {
                out += c;
                continue;
            }
            if (at_ >= text_.size())
                return false;
            const char e = text_[at_++];
            switch (e) {
            case 'n': out += '\n'; break;
            case 't': out += '\t'; break;
            case 'r': out += '\r'; break;
            case 'b': out += '\b'; break;
            case 'f': out += '\f'; break;
            case 'u': {
                unsigned code = 0;
                if (!hex4(code))
                    return false;
                // A pair of surrogates is one character.
                if (code >= 0xD800 && code < 0xDC00 && text_.compare(at_, 2, "\\u") == 0) {
                    at_ += 2;
                    unsigned low = 0;
                    if (!hex4(low))
                        return false;
                    // Each half carries ten bits: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 =
                    // 0x1F600.
                    code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                }
                out += utf8_encode(static_cast<char32_t>(code));
                break;
            }
            // Quote, backslash and slash stand for themselves after a backslash.
            default: out += e;
            }
        }
        return false;
    }

    bool array(JsonTree &out, int depth)
    {
        ++at_;
        out.kind = JsonTree::Kind::Array;
        if (take(']'))
            return true;
        do {
            // The item is added first and filled in place. Nested calls grow only the item's own
            // vectors, so the reference to back() stays valid meanwhile.
            out.items.emplace_back();
            if (!value(out.items.back(), depth + 1))
                return false;
        } while (take(','));
        return take(']');
    }

    bool object(JsonTree &out, int depth)
    {
        ++at_;
        out.kind = JsonTree::Kind::Object;
        if (take('}'))
            return true;
        do {
            skip_space();
            // string() steps over its first character unseen, so the quote has to be checked here.
            if (at_ >= text_.size() || text_[at_] != '"')
                return false;
            std::string key;
            if (!string(key) || !take(':'))
                return false;
            out.members.emplace_back(std::move(key), JsonTree{});
            if (!value(out.members.back().second, depth + 1))
                return false;
        } while (take(','));
        return take('}');
    }

    // Held by reference: the text must outlive the reader.
    const std::string &text_;
    std::size_t at_ = 0;
};

} // namespace

const JsonTree *JsonTree::member(const std::string &key) const
{
    // With duplicate keys the first one wins. Other kinds have no members, so the loop finds
    // nothing.
    for (const auto &[name, value] : members)
        if (name == key)
            return &value;
    return nullptr;
}

double JsonTree::number_of(const std::string &key, double fallback) const
{
    const JsonTree *found = member(key);
    return found && found->kind == Kind::Number ? found->number : fallback;
}

std::string JsonTree::text_of(const std::string &key) const
{
    const JsonTree *found = member(key);
    return found && found->kind == Kind::Text ? found->text : std::string();
}

std::optional<JsonTree> JsonTree::parse(const std::string &text)
{
    JsonTree tree;
    Reader reader(text);
    // Without the at_end check, "1 2" would pass as 1.
    if (!reader.value(tree, 0) || !reader.at_end())
        return std::nullopt;
    return tree;
}
