/*
 * Carries out the commands that belong to the language itself. evaluate_command() offers a node to
 * standard_command() and then to desktop_command(); each reports through `handled` whether it knew
 * the name, and an error is raised when neither did. Parameters are child nodes, the direct one
 * having no label, and each branch evaluates those it needs in its own order. Failures are thrown
 * as ActionError, except where at() ties one to a parameter's node as a ScriptError.
 */
#include "evaluator.h"

#include "action_error.h"
#include "date_text.h"
#include "text_elements.h"
#include "utf8.h"

#include <cmath>
#include <ctime>
#include <random>

#include <sys/stat.h>

namespace {

// One engine serves the whole process, seeded on first use. Reseeding it therefore affects later
// draws in the same process too.
std::mt19937 &generator()
{
    static std::mt19937 random{std::random_device{}()};
    return random;
}

// An unknown mode falls through to nearest. The modes differ on halves and signs: 2.5 gives 2 to
// nearest but 3 as taught in school, and -1.5 rounded up gives -1.
Value rounded(double x, const std::string &mode)
{
    double r = 0;
    if (mode == "up")
        r = std::ceil(x);
    else if (mode == "down")
        r = std::floor(x);
    else if (mode == "toward zero")
        r = std::trunc(x);
    else if (mode == "as taught in school")
        r = std::round(x);
    else
        r = std::nearbyint(x);  // to nearest: halves go to the even neighbour
    return Value::number(r);
}

// Commands that are AppleScript but reach parts of a Mac this system does not have.
bool unsupported_command(const std::string &name)
{
    // This only selects the wording of the error. It is consulted after both dispatchers have
    // declined, so a name that one of them handles never gets here.
    static const char *const kNames[] = {
        "choose file", "choose folder", "choose file name", "choose application", "choose color", "choose url",
        "info for", "load script", "store script", "mount volume", "list disks", "list folder",
        "open for access", "close access", "write", "get eof", "set eof", "clipboard info", "system info",
        "summarize"};
    for (const char *n : kNames)
        if (name == n)
            return true;
    return false;
}

} // namespace

// Returns nothing, rather than failing, when there is no unlabelled child; commands that must tell
// the two cases apart test has_direct first.
Value Evaluator::direct(const Node &node)
{
    for (const Node &child : node.children)
        if (child.label.empty())
            return evaluate(child);
    return Value();
}

// An absent parameter and an empty text both give "". Only the conversion to text runs inside
// at(), so a value that is not text is blamed on the parameter and not on the whole command.
std::string Evaluator::labeled_text(const Node &node, const char *label)
{
    const Node *child = node.find(label);
    if (!child)
        return "";
    const Value v = evaluate(*child);
    return at(*child, [&]() { return v.to_text(); });
}

Value Evaluator::evaluate_command(const Node &node)
{
    bool handled = false;
    Value v = standard_command(node, handled);
    if (handled)
        return v;
    v = desktop_command(node, handled);
    if (handled)
        return v;
    // Both errors carry -1708, so a script that checks the number sees one case; only the text
    // differs.
    if (unsupported_command(node.text))
        throw ActionError("“" + node.text + "” is not supported on this system.", -1708);
    throw ActionError("script doesn’t understand the “" + node.text + "” message.", -1708);
}

Value Evaluator::standard_command(const Node &node, bool &handled)
{
    // Set up front so that every branch can simply return; only falling past the last branch
    // clears it.
    handled = true;
    const std::string &name = node.text;
    const bool has_direct = !node.children.empty() && node.children.front().label.empty();
    if (name == "get")
        return direct(node);
    if (name == "log") {
        if (has_direct)
            log_ << direct(node).display() << '\n';
        return Value();
    }
    if (name == "error") {
        const Value message = has_direct ? direct(node) : Value();
        const Node *number = node.find("number");
        // Without a `number` the code is -2700. A bare `error number -128` gets the text “User
        // canceled.”, while a message given by the script takes precedence for every code.
        int code = -2700;
        if (number) {
            const Value n = evaluate(*number);
            code = static_cast<int>(at(*number, [&]() { return n.to_integer(); }));
        }
        std::string text = message.is_nothing() ? (code == -128 ? "User canceled." : "An error has occurred.")
                                                : message.to_text();
        throw ActionError(text, code);
    }
    if (name == "count") {
        const Value of = direct(node);
        // Text has to be measured by text_length(), since the size of its UTF-8 string would count
        // bytes.
        if (of.is_text())
            return Value::integer(static_cast<long long>(text_length(of.string_value())));
        if (of.is_record())
            return Value::integer(static_cast<long long>(of.fields().size()));
        return Value::integer(static_cast<long long>(of.to_list().size()));
    }
    if (name == "round") {
        const Value x = direct(node);
        // The mode is read from the node's own text and not evaluated, so it is a fixed word and
        // cannot come from a variable.
        const Node *mode = node.find("rounding");
        return rounded(x.to_number(), mode ? mode->text : "to nearest");
    }
    if (name == "random number") {
        // Seeding comes before the bounds are evaluated and the number drawn, so the same seed and
        // the same calls repeat the same results.
        if (const Node *seed = node.find("seed"))
            generator().seed(static_cast<unsigned>(evaluate(*seed).to_integer()));
        const Node *from = node.find("from");
        const Node *to = node.find("to");
        Value low = from ? evaluate(*from) : Value::integer(0);
        Value high = to ? evaluate(*to) : (has_direct ? direct(node) : Value::real(1));
        if (!from && !to && !has_direct)
            return Value::real(std::uniform_real_distribution<double>(0, 1)(generator()));
        double a = low.to_number();
        double b = high.to_number();
        // The standard distributions require their lower bound first, so `from 10 to 1` draws
        // between 1 and 10.
        if (a > b)
            std::swap(a, b);
        // Two integers draw a whole number with both ends included: `random number 10` can give 0
        // or 10. One real bound is enough to make the result a real.
        if (low.type() == Value::Type::Integer && high.type() == Value::Type::Integer)
            return Value::integer(std::uniform_int_distribution<long long>(static_cast<long long>(a),
                                                                           static_cast<long long>(b))(generator()));
        return Value::real(std::uniform_real_distribution<double>(a, b)(generator()));
    }
    if (name == "offset") {
        const std::string needle = evaluate(*node.find("of")).to_text();
        const std::string haystack = evaluate(*node.find("in")).to_text();
        // Case matters or not according to the innermost `considering` entry, so considering_ must
        // never be empty here.
        return Value::integer(text_offset(needle, haystack, considering_.back().letter_case));
    }
    if (name == "ascii character") {
        const long long code = direct(node).to_integer();
        // The code is used as a Unicode code point, so 233 gives “é”, which takes two bytes in
        // UTF-8.
        if (code < 0 || code > 255)
            throw ActionError("Invalid range.", -1700);
        return Value::text(utf8_encode(static_cast<char32_t>(code)));
    }
    if (name == "ascii number" || name == "character id" || name == "string id") {
        const Value v = direct(node);
        if (name == "ascii number") {
            const std::u32string s = utf8_decode(v.to_text());
            // Only the first character counts, and empty text gives 0. The result is a code point
            // and can be above 255.
            return Value::integer(s.empty() ? 0 : static_cast<long long>(s.front()));
        }
        std::u32string out;
        for (const Value &code : v.to_list()) {
            const long long c = code.to_integer();
            // Surrogates are refused along with values beyond Unicode's range because they are not
            // characters and have no valid UTF-8 form. For example, {72, 105} gives “Hi”.
            if (c < 0 || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
                throw ActionError("Invalid range.", -1700);
            out.push_back(static_cast<char32_t>(c));
        }
        return Value::text(utf8_encode(out));
    }
    if (name == "current date")
        return Value::date(static_cast<double>(std::time(nullptr)));
    if (name == "date") {
        const Value v = direct(node);
        if (v.type() == Value::Type::Date)
            return v;
        const auto parsed = parse_date_text(v.to_text(), static_cast<double>(std::time(nullptr)));
        if (!parsed)
            throw ActionError("Invalid date and time date " + v.source() + ".", -30720);
        return Value::date(*parsed);
    }
    if (name == "time to gmt") {
        const std::time_t now = std::time(nullptr);
        std::tm tm{};
        localtime_r(&now, &tm);
        // Seconds east of Greenwich with daylight saving as it stands now: 7200 at two hours
        // ahead.
        return Value::integer(tm.tm_gmtoff);
    }
    if (name == "read")
        return read_file(node);
    if (name == "posix file" || name == "file" || name == "alias" || name == "folder") {
        const std::string path = direct(node).to_text();
        const std::string posix = property_of("posix path", Value::text(path), node).string_value();
        // An alias names a file that exists; `file` and `POSIX file` may name one to come.
        struct stat info {};
        if (name == "alias" && ::stat(posix.c_str(), &info) != 0)
            throw ActionError("File " + path + " wasn’t found.", -43);
        return Value::file(posix);
    }
    if (name == "run script")
        return run_script(node);
    if (name == "localized string")
        return Value::text(direct(node).to_text());
    handled = false;
    return Value();
}

Value Evaluator::read_file(const Node &node)
{
    const Value target = direct(node);
    // A number is a reference from `open for access`, which has no counterpart here.
    if (target.is_number())
        throw ActionError("“read” of a file reference number is not supported on this system.", -1708);
    for (const Node &child : node.children) {
        // `as text` changes nothing, since the result is text anyway. Any other labelled parameter
        // except `using delimiter` is refused before the file is opened.
        const bool text_class = child.label == "as" && child.kind == Node::Kind::Constant && child.text == "text";
        if (!child.label.empty() && !text_class && child.label != "using delimiter")
            throw ActionError("“read … " + child.label + "” is not supported on this system.", -1708);
    }
    const std::string posix = property_of("posix path", Value::text(target.to_text()), node).string_value();
    // Files here are UTF-8; a stray byte reads as a replacement character, never as bad text.
    const std::string text = utf8_encode(utf8_decode(actions_.read_file(posix)));
    // An empty file is an error and not an empty text, so everything below has at least one
    // character to work on.
    if (text.empty())
        throw ActionError("End of file error.", -39);
    const Node *delimiter = node.find("using delimiter");
    if (!delimiter)
        return Value::text(text);
    std::vector<std::string> delimiters;
    // Empty delimiters must be dropped: find() would match one at `from` with length 0, and the
    // loop below would never advance.
    for (const Value &d : evaluate(*delimiter).to_list())
        if (!d.to_text().empty())
            delimiters.push_back(d.to_text());
    Value::Items pieces;
    std::size_t from = 0;
    while (true) {
        std::size_t cut = std::string::npos;
        std::size_t length = 0;
        for (const std::string &d : delimiters) {
            const std::size_t at = text.find(d, from);
            // The earliest match wins, and npos, being the largest value, never does. On a tie the
            // delimiter listed first is kept: “a, b” split by {", ", ","} gives “a” and “b”, but
            // by {",", ", "} gives “a” and “ b”.
            if (at < cut) {
                cut = at;
                length = d.size();
            }
        }
        pieces.push_back(Value::text(text.substr(from, cut == std::string::npos ? std::string::npos : cut - from)));
        if (cut == std::string::npos)
            break;
        from = cut + length;
    }
    // As on a Mac, a delimiter that ends the file leaves no empty piece after it.
    if (pieces.size() > 1 && pieces.back().to_text().empty())
        pieces.pop_back();
    return Value::list(std::move(pieces));
}
