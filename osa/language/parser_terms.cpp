#include "parser.h"

#include "script_error.h"

#include <cstring>

// Inside `tell application`, a script may use the application's own dictionary: classes and
// properties of several words (`menu bar item`, `dark mode`, `UI elements enabled`). There is no
// dictionary here, so a run of plain words reads as one term, and what follows it says whether
// it is an element (an index, a name, a variable) or a property.

namespace {

// Words that end a term however they are placed: operators, comparisons and the clauses of
// the statements a term can stand in.
const char *const kTermStops[] = {
    "contains", "contain", "equals", "equal", "starts", "start", "begins", "begin", "ends", "comes",
    "does", "doesn't", "greater", "less", "then", "else", "thru", "through", "whose", "where", "id",
    "div", "mod", "rounding", "exists", "using", "given", "times", "before", "after", "at",
};

bool is_term_stop(const std::string &word)
{
    for (const char *stop : kTermStops)
        if (word == stop)
            return true;
    return false;
}

bool is_word(const Token &t, const char *text) { return t.kind == Token::Kind::Word && !t.piped && t.text == text; }

} // namespace

void Parser::note_variable_names()
{
    // A word the script sets anywhere is its variable, not part of an application's term:
    // `menu item muteAudio` is the menu item named by the variable.
    const auto word_at = [&](std::size_t i) -> const Token * {
        return i < tokens_.size() && tokens_[i].kind == Token::Kind::Word ? &tokens_[i] : nullptr;
    };
    for (std::size_t i = 0; i + 1 < tokens_.size(); ++i) {
        const Token &t = tokens_[i];
        if (t.kind != Token::Kind::Word || t.piped)
            continue;
        const Token *next = word_at(i + 1);
        if ((t.text == "set" || t.text == "repeat") && next) {
            std::size_t at = i + 1;
            if (t.text == "repeat") {
                if (!is_word(*next, "with"))
                    continue;
                ++at;
            }
            if (const Token *name = word_at(at))
                if (t.text == "repeat" || (at + 1 < tokens_.size() && is_word(tokens_[at + 1], "to")))
                    variable_names_.insert(name->text);
            continue;
        }
        if ((t.text == "set" && tokens_[i + 1].kind == Token::Kind::Symbol && tokens_[i + 1].text == "{")
            || ((t.text == "property" || t.text == "global" || t.text == "local") && next)
            || ((t.text == "on" || t.text == "to") && next
                && (i == 0 || tokens_[i - 1].kind == Token::Kind::Newline))) {
            // Up to the end of the line: declared names, `{a, b}` patterns, handler parameters.
            std::size_t at = i + 1;
            if (t.text == "on" || t.text == "to")
                ++at;  // the handler's own name
            if (t.text == "property" && word_at(at))
                variable_names_.insert(tokens_[at].text);
            for (; at < tokens_.size() && tokens_[at].kind != Token::Kind::Newline; ++at) {
                const Token &w = tokens_[at];
                if (t.text == "property" || (t.text == "set" && w.kind == Token::Kind::Word && w.text == "to"))
                    break;
                if (w.kind == Token::Kind::Word && !is_term_stop(w.text) && w.text != "number" && w.text != "error"
                    && w.text != "from" && w.text != "of")
                    variable_names_.insert(w.text);
            }
        }
    }
}

bool Parser::at_known_variable(std::size_t ahead) const
{
    const Token &t = peek(ahead);
    return t.kind == Token::Kind::Word && variable_names_.count(t.text) > 0;
}

bool Parser::at_term_word(std::size_t ahead, bool first) const
{
    const Token &t = peek(ahead);
    if (t.kind != Token::Kind::Word || t.piped || is_term_stop(t.text))
        return false;
    // `menu item`, `menu bar item`: the element words close a longer class name.
    if (!first && (t.text == "item" || t.text == "items"))
        return true;
    // Music's `song repeat`: a reserved word closing a class's property name.
    if (!first && t.text == "repeat" && peek(ahead - 1).kind == Token::Kind::Word && peek(ahead - 1).text == "song")
        return true;
    return is_name_at(ahead) && !at_symbol("(", ahead + 1) && !at_symbol(":", ahead + 1);
}

std::size_t Parser::term_words() const
{
    if (!at_term_word(0, true) || at_known_variable(0))
        return 0;
    std::size_t n = 1;
    while (at_term_word(n, false) && !at_known_variable(n))
        ++n;
    return n;
}

bool Parser::at_app_term() const
{
    if (app_tell_depth_ == 0)
        return false;
    if (at_word("application") && (at_word("process", 1) || at_word("processes", 1) || at_word("file", 1)))
        return true;
    const std::size_t words = term_words();
    // One word is a term only when an element's key follows it: `process appName`.
    return words >= 2 || (words == 1 && (at_known_variable(1) || at_word("whose", 1) || at_word("where", 1)));
}

std::string Parser::take_class_words()
{
    std::string name = take().text;
    if (name == "application" && (at_word("process") || at_word("processes") || at_word("file")))
        return name + " " + take().text;
    while (app_tell_depth_ > 0 && at_term_word(0, false) && !at_known_variable(0))
        name += " " + take().text;
    return name;
}

Node Parser::parse_app_term(bool allow_of)
{
    const std::size_t start = peek().start;
    std::string raw;
    const std::size_t words = at_word("application") ? 2 : term_words();
    std::string name;
    for (std::size_t i = 0; i < words; ++i) {
        raw += (i ? " " : "") + peek().raw;
        name += (i ? " " : "") + take().text;
    }
    const Token &next = peek();
    const bool keyed = next.kind == Token::Kind::Number || next.kind == Token::Kind::String || at_symbol("(")
        || at_known_variable(0) || at_word("id");
    // `menu items` is every menu item; `appearance preferences` is one object.
    const auto ends_with = [&](const char *tail) {
        const std::size_t n = std::strlen(tail);
        return name.size() >= n && name.compare(name.size() - n, n, tail) == 0;
    };
    const bool plural = name.size() > 2 && name.back() == 's' && name[name.size() - 2] != 's'
        && !ends_with("preferences") && !ends_with("settings") && !ends_with("status");
    if (!keyed && !plural && !at_word("whose") && !at_word("where")) {
        Node property = make(Node::Kind::Property, start);
        property.text = name;
        property.raw = raw;
        close(property);
        if (allow_of && at_word("of"))
            return parse_container(std::move(property));
        return property;
    }
    Node node = make(Node::Kind::Element, start);
    node.text = name;
    if (plural && !keyed)
        node.text = name.substr(0, name.size() - (ends_with("sses") ? 2 : 1));  // processes, windows
    node.raw = raw;
    std::string selector = "every";
    if (keyed) {
        selector = match_words({"id"}) ? "id" : "index";
        node.children.push_back(parse_index());
    }
    node.names.push_back(selector);
    take_whose_filter(node);
    close(node);
    if (allow_of && (at_word("of") || at_word("in")))
        return parse_container(std::move(node));
    return node;
}

Node Parser::parse_if_condition()
{
    // In an application's block, a condition made of its dictionary's words that are not read
    // here still lets the block around it be read: the condition says it is not supported.
    if (app_tell_depth_ == 0)
        return parse_expression();
    const std::size_t saved_pos = pos_;
    const std::size_t saved_end = last_end_;
    const int saved_depth = depth_;
    try {
        Node condition = parse_expression();
        if (at_word("then") || at_line_end())
            return condition;
    } catch (const ScriptError &e) {
        if (e.kind() != ScriptError::Kind::Syntax || e.number() == -2740)
            throw;
    }
    pos_ = saved_pos;
    last_end_ = saved_end;
    depth_ = saved_depth;
    Node term = make(Node::Kind::Terminology, peek().start);
    int words = 0;
    while (!at_line_end() && !at_word("then")) {
        const Token &t = take();
        if (words < 6)
            term.raw += (words ? " " : "") + (t.kind == Token::Kind::String ? "\"" + t.text + "\"" : t.raw.empty() ? t.text : t.raw);
        ++words;
    }
    if (words > 6)
        term.raw += " …";
    close(term);
    return term;
}
