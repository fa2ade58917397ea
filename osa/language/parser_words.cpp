/*
 * Turns the word at the parser's position into a node: a literal, constant, reference, call,
 * command, property, element or, when nothing else fits, a variable. parse_word tries its cases in
 * order and the first match wins, so a special form has to stand above a general one that would
 * also accept it. The start offset is saved before any token is taken, because nodes are made
 * after their words have been consumed. Two smaller methods finish particular forms: raw event
 * codes, and the `is running` that may follow an application or `it`.
 */
#include "parser.h"

#include "script_error.h"

#include <cmath>

namespace {

struct TextConstant {
    const char *word;
    const char *text;
};
const TextConstant kTextConstants[] = {
    {"tab", "\t"}, {"linefeed", "\n"}, {"space", " "}, {"quote", "\""}, {"return", "\r"},
};

struct NumberConstant {
    const char *word;
    double value;
};
const NumberConstant kNumberConstants[] = {
    {"pi", 3.14159265358979}, {"minutes", 60}, {"hours", 3600}, {"days", 86400}, {"weeks", 604800},
};

// Words that stand for themselves: months, weekdays, class names and a few enumerations.
const char *const kConstants[] = {
    "january", "february", "march", "april", "may", "june", "july", "august", "september", "october",
    "november", "december", "monday", "tuesday", "wednesday", "thursday", "friday", "saturday", "sunday",
    "integer", "real", "number", "list", "record", "boolean", "date", "class", "constant", "string",
    "yes", "no", "ask", "playing", "paused", "stopped", "alias", "stop", "note", "caution",
    "critical", "informational", "warning",
};

} // namespace

// When allow_of is false, the cases here that look for a following `of` leave it unread for the
// caller.
Node Parser::parse_word(bool allow_of)
{
    const std::size_t start = peek().start;
    // A raw event code is a piped token as well, so it must be caught before the next branch,
    // which would make it a variable.
    if (peek().piped && peek().text.rfind("«event", 0) == 0)
        return parse_raw_event();
    // Pipes switch off every keyword test below: `|true|` becomes a variable named true, not a
    // boolean.
    if (peek().piped) {
        Node node = make(Node::Kind::Variable, start);
        node.raw = peek().raw;
        node.text = take().text;
        close(node);
        if (allow_of && at_word("of")) {
            Node property = make(Node::Kind::Property, start);
            property.text = node.text;
            return parse_container(std::move(property));
        }
        return node;
    }
    // `the` is skipped only while another word follows it. The recursive call reads the real word,
    // then the start is moved back so that the node still covers the article.
    if (at_word("the") && peek(1).kind == Token::Kind::Word) {
        while (at_word("the") && peek(1).kind == Token::Kind::Word)
            take();
        Node node = parse_word(allow_of);
        node.start = start;
        return node;
    }
    if (at_word("true") || at_word("false")) {
        Node node = make(Node::Kind::Boolean, start);
        node.number = at_word("true") ? 1 : 0;
        take();
        close(node);
        return node;
    }
    // Inside an application's block, `application process "X"` is an element of two words. This
    // has to come before the next branch, which would take `application` alone and read the rest
    // as the application's name.
    if (at_app_term() && at_word("application"))
        return parse_app_term(allow_of);
    if (at_word("application") || at_word("app")) {
        take();
        Node node = make(Node::Kind::Application, start);
        // `application id "com.spotify.Client"`: the application that ID names.
        if (at_word("id") && peek(1).kind == Token::Kind::String) {
            take();
            node.label = "id";
        }
        node.children.push_back(parse_unary());
        close(node);
        return parse_is_running(std::move(node));
    }
    if (at_word("result")) {
        take();
        Node node = make(Node::Kind::Result, start);
        close(node);
        return node;
    }
    // `current application` is two tokens and the node keeps the second, so its text is
    // "application". Of these words only `it` can go on to `is running`.
    if (at_word("me") || at_word("it") || at_word("applescript") || at_words({"current", "application"})) {
        Node node = make(Node::Kind::Me, start);
        node.text = take().text;
        if (node.text == "current")
            node.text = take().text;
        close(node);
        return node.text == "it" ? parse_is_running(std::move(node)) : node;
    }
    if (at_word("my") || at_word("its")) {
        const bool mine = take().text == "my";
        Node owner = make(Node::Kind::Me, start);
        owner.text = mine ? "me" : "it";
        // `my f()` goes to this script even inside `tell` another object.
        if ((peek().kind == Token::Kind::Word && (at_symbol("(", 1) || at_symbol(":", 1))) || at_labeled_call()) {
            Node call = at_symbol("(", 1) ? parse_call(start)
                : at_symbol(":", 1)       ? parse_interleaved_call(start)
                                          : parse_labeled_call();
            call.start = start;
            // The "my" entry in names is what sets this call apart from a plain one; a call after
            // `its` gets no mark.
            if (mine)
                call.names.push_back("my");
            return call;
        }
        enter(start);
        Node node = parse_postfix(false);
        leave();
        // `my x` means x of me, so a plain variable becomes a property. The owner is then added as
        // the last child, labelled "of", after any index an element already holds. Other kinds of
        // node are returned without an owner.
        if (node.kind == Node::Kind::Variable)
            node.kind = Node::Kind::Property;
        if (node.kind != Node::Kind::Property && node.kind != Node::Kind::Element)
            return node;
        owner.label = "of";
        node.children.push_back(std::move(owner));
        node.start = start;
        return node;
    }
    if (at_words({"missing", "value"})) {
        take();
        take();
        Node node = make(Node::Kind::Constant, start);
        node.text = "missing value";
        close(node);
        return node;
    }
    // match_words takes both words when they match, so no take() follows, and a lone `shift` or
    // `option` falls through to the later cases.
    for (const char *modifier : {"command", "control", "option", "shift"}) {
        if (match_words({modifier, "down"})) {
            Node node = make(Node::Kind::Constant, start);
            node.text = std::string(modifier) + " down";
            close(node);
            return node;
        }
    }
    if (at_labeled_call())
        return parse_labeled_call();
    // property_words gives the length of a built-in property name, or 0 for none. The name is put
    // together by peeking, so its tokens are still unread when parse_property gets the count.
    if (const std::size_t words = property_words()) {
        std::string name;
        for (std::size_t i = 0; i < words; ++i)
            name += (i ? " " : "") + peek(i).text;
        return parse_property(name, start, words);
    }
    if (at_command())
        return parse_command();
    if (at_element())
        return parse_element(allow_of);
    // Application terms come after commands, elements and built-in properties, so the parser's own
    // vocabulary wins where both could match.
    if (at_app_term())
        return parse_app_term(allow_of);
    // A word followed by `of` names a property: `name of r`, `length of s`, `class of x`.
    if (allow_of && (at_word("of", 1) || (at_word("in", 1) && at_word("number"))) && peek().kind == Token::Kind::Word
        && (at_name() || at_word("text") || at_word("contents") || at_word("item") || at_word("count")
            || at_word("result"))) {
        // This stands before the word tables and the `text` branch, or the `text` in `text of x`
        // would be read as a class name and the `of` left behind.
        return parse_property(peek().text, start, 1);
    }
    for (const TextConstant &c : kTextConstants) {
        if (at_word(c.word)) {
            take();
            Node node = make(Node::Kind::String, start);
            node.text = c.text;
            close(node);
            return node;
        }
    }
    for (const NumberConstant &c : kNumberConstants) {
        if (at_word(c.word)) {
            take();
            Node node = make(Node::Kind::Number, start);
            node.number = c.value;
            // A whole value is marked as an integer: 60 for `minutes` equals its rounded self,
            // while pi rounds to 3 and stays a real.
            node.integer = std::nearbyint(c.value) == c.value;
            close(node);
            return node;
        }
    }
    // The loop variable must stay a reference, because its address gives the index into the table.
    // Indexes 0 to 18 are the 12 months and 7 weekdays, so those must remain first; a word
    // inserted among them would shift the limit. `string` is stored as "text", making the two
    // names one constant.
    for (const char *const &c : kConstants) {
        if (at_word(c)) {
            take();
            Node node = make(Node::Kind::Constant, start);
            node.text = c == std::string("string") ? "text" : c;
            if (&c - kConstants < 19)  // months and weekdays are written capitalised
                node.text[0] = static_cast<char>(node.text[0] - 'a' + 'A');
            close(node);
            return node;
        }
    }
    if (at_word("text") || at_word("unicode")) {
        Node node = parse_class_name();
        node.start = start;
        return node;
    }
    if (at_word("script")) {
        // `class of x is script`, and `property lib : script "Name"`: a library this system can't load.
        take();
        if (peek().kind != Token::Kind::String) {
            Node node = make(Node::Kind::Constant, start);
            node.text = "script";
            close(node);
            return node;
        }
        Node node = make(Node::Kind::Terminology, start);
        node.raw = "script \"" + take().text + "\"";
        close(node);
        return node;
    }
    // No other case is left, so a token that is not a name cannot begin an expression here.
    if (!at_name())
        fail_expected("expression");
    if (at_symbol("(", 1))
        return parse_call(start);
    const Token &name = take();
    Node node = make(Node::Kind::Variable, start);
    node.text = name.text;
    node.raw = name.raw;
    close(node);
    return node;
}

// Each `«class»` label is taken and dropped; only its value is kept. `«event a» "ls" «class b» 1`
// gives two children, "ls" and 1, and raw holds just the event code.
Node Parser::parse_raw_event()
{
    // `«event sysoexec» "ls"`: a command by its raw code, with a direct parameter and
    // `«class xxxx» value` pairs. It compiles; nothing here can carry it out.
    Node node = make(Node::Kind::Terminology, peek().start);
    node.raw = peek().raw.empty() ? peek().text : peek().raw;
    take();
    const auto at_class_label = [&]() { return peek().piped && peek().text.rfind("«class", 0) == 0; };
    // The direct parameter is optional. These are the tokens that can follow an event without one,
    // where parse_expression would otherwise be asked to read a closing bracket or a `then`.
    if (!at_line_end() && !at_class_label() && !at_symbol(")") && !at_word("then") && !at_word("else"))
        node.children.push_back(parse_expression());
    while (at_class_label()) {
        take();
        node.children.push_back(parse_expression());
    }
    close(node);
    return node;
}

// Returns the node untouched, with nothing consumed, unless the whole phrase follows, so a
// comparison such as `it is 5` keeps its `is` for the caller.
Node Parser::parse_is_running(Node application)
{
    // `application "X" is running`, and `it is running` inside `tell application "X"`.
    if (!at_words({"is", "running"}) && !at_words({"is", "not", "running"}) && !at_words({"isn't", "running"}))
        return application;
    // Copied now because the application node is moved into the property below.
    const std::size_t start = application.start;
    const bool negated = !at_word("running", 1);
    while (!at_word("running"))
        take();
    take();
    // Builds the same shape as `my x`: a property whose child, labelled "of", is its owner.
    Node property = make(Node::Kind::Property, start);
    property.text = "running";
    application.label = "of";
    property.children.push_back(std::move(application));
    close(property);
    if (!negated)
        return property;
    Node inverted = make(Node::Kind::Unary, start);
    inverted.text = "not";
    inverted.children.push_back(std::move(property));
    close(inverted);
    return inverted;
}
