/*
 * Parses references into a value: elements such as `word 2 of s`, spans, ranges, `whose` filters
 * and named properties. at_element() and property_words() only look ahead; parse_element() and
 * parse_property() then take the tokens. An element node keeps its class in text and its selector
 * in names, with any indexes as its first children, while the filter and the container are found
 * by their labels. parse_container() reads what follows `of` and so nests a chain: in `a of b of
 * c`, `c` sits inside `b`, which sits inside `a`.
 */
#include "parser.h"

#include "script_error.h"

#include <cmath>
#include <cstring>

namespace {

// Multi-word properties: read as one name before any element or variable.
const std::initializer_list<const char *> kPropertyNames[] = {
    {"text", "item", "delimiters"}, {"short", "date", "string"}, {"long", "date", "string"},
    {"quoted", "form"}, {"posix", "path"}, {"date", "string"}, {"time", "string"},
    {"output", "volume"}, {"output", "muted"}, {"input", "volume"}, {"alert", "volume"},
    {"button", "returned"}, {"text", "returned"}, {"gave", "up"}, {"player", "state"},
    {"player", "position"}, {"current", "track"}, {"sound", "volume"}, {"shuffle", "enabled"},
};

const char *const kOrdinals[] = {"first", "second", "third", "fourth", "fifth", "sixth", "seventh", "eighth",
                                 "ninth", "tenth", "last", "middle", "some", "front", "back"};

// Singular and plural names of the elements the language itself knows.
struct ElementClass {
    const char *singular;
    // Null where only the singular is known. In the two-word row it isn't read, because the code
    // tests for `items` as the second word instead.
    const char *plural;
    const char *second;  // second word of a two-word class
    // The class as stored in node.text: `chars`, `character` and `characters` come out alike, and
    // `string` becomes `text`.
    const char *name;
};
// parse_element() stops at the first match, so the `text item` row has to stay above the plain
// `text` row. Otherwise `text item 2` would be read as the class `text` with the index `item 2`.
const ElementClass kElements[] = {
    {"text", "text", "item", "text item"}, {"item", "items", nullptr, "item"},
    {"character", "characters", nullptr, "character"}, {"char", "chars", nullptr, "character"},
    {"word", "words", nullptr, "word"}, {"paragraph", "paragraphs", nullptr, "paragraph"},
    {"text", nullptr, nullptr, "text"}, {"integer", "integers", nullptr, "integer"},
    {"real", "reals", nullptr, "real"}, {"string", "strings", nullptr, "text"},
    {"list", "lists", nullptr, "list"}, {"record", "records", nullptr, "record"},
};

bool is_span_class(const std::string &w)
{
    return w == "text" || w == "characters" || w == "words" || w == "paragraphs" || w == "items" || w == "chars";
}

// A word led by a digit needs at least three characters, enough for one digit and a two-letter
// suffix as in `1st`. The suffix itself isn't checked.
bool is_ordinal(const std::string &w)
{
    for (const char *o : kOrdinals)
        if (w == o)
            return true;
    // `23rd`: the lexer makes one word of the digits and their suffix.
    return w.size() > 2 && w.front() >= '0' && w.front() <= '9';
}

} // namespace

// Returns how many tokens the property name at the current position takes, or 0: `posix path`
// gives 2, `short date string` 3.
std::size_t Parser::property_words() const
{
    for (const auto &words : kPropertyNames) {
        std::size_t ahead = 0;
        bool all = true;
        for (const char *w : words)
            if (!at_word(w, ahead++))
                all = false;
        if (all)
            return words.size();
    }
    return 0;
}

bool Parser::at_element() const
{
    const Token &t = peek();
    if (t.kind != Token::Kind::Word || t.piped)
        return false;
    const Token &next = peek(1);
    // `first of x` has no class name after the ordinal, so it isn't an element, and no later test
    // is tried.
    if (t.text == "every" || is_ordinal(t.text))
        return next.kind == Token::Kind::Word && !at_word("of", 1) && !at_word("in", 1);
    if ((t.text == "end" || t.text == "beginning") && at_word("of", 1))
        return true;
    // `text from word 2 to word 3`, `characters from 2 to 4`
    if (is_span_class(t.text) && at_word("from", 1)
        && (peek(2).kind == Token::Kind::Number || peek(2).kind == Token::Kind::Word || at_symbol("-", 2)))
        return true;
    // Words that carry on an expression or statement can't start an index: in `item is 3`, `item`
    // is a variable. A new operator word has to be added here, or a variable named like a class
    // would be taken for an element in front of it.
    const bool index_next = next.kind == Token::Kind::Number || at_symbol("(", 1) || at_symbol("-", 1)
        || (next.kind == Token::Kind::Word && !at_word("of", 1) && !at_word("in", 1) && !at_word("to", 1)
            && !at_word("as", 1) && !at_word("is", 1) && !at_word("and", 1) && !at_word("or", 1)
            && !at_word("then", 1) && !at_word("thru", 1) && !at_word("id", 1) && !at_word("from", 1)
            && !at_word("else", 1) && !at_word("contains", 1) && !at_word("isn't", 1) && !at_word("ends", 1)
            && !at_word("starts", 1) && !at_word("begins", 1) && !at_word("equals", 1) && !at_word("div", 1)
            && !at_word("mod", 1) && !at_word("by", 1) && !at_word("times", 1) && !at_word("using", 1)
            && !at_word("rounding", 1) && !at_word("with", 1) && !at_word("given", 1));
    for (const ElementClass &c : kElements) {
        if (c.second) {
            const bool singular = t.text == c.singular && at_word(c.second, 1);
            const bool plural = t.text == c.singular && at_word("items", 1);
            if (singular || plural)
                return true;
            continue;
        }
        // A bare plural such as `items` may be a variable, so something has to follow that fits:
        // `words of s`, `words 2`, `words i thru j`.
        if (c.plural && t.text == c.plural
            && (at_word("of", 1) || at_word("in", 1) || next.kind == Token::Kind::Number || at_symbol("-", 1)
                || at_symbol("(", 1) || (next.kind == Token::Kind::Word && (at_word("thru", 2) || at_word("through", 2)))))
            return true;
        if (t.text == c.singular && index_next && (c.name == std::string("item") || c.name == std::string("character")
                                                  || c.name == std::string("word") || c.name == std::string("paragraph")
                                                  || c.name == std::string("text")))
            return true;
    }
    // In an application's dictionary: `window 1`, `process "Finder"`.
    return app_tell_depth_ > 0 && (next.kind == Token::Kind::Number || next.kind == Token::Kind::String)
        && t.text != "return";
}

Node Parser::parse_index()
{
    if (at_symbol("-") || at_symbol("+")) {
        Node sign = make(Node::Kind::Unary, peek().start);
        sign.text = take().text;
        enter(sign.start);
        Node operand = parse_index();
        leave();
        return apply_sign(std::move(sign), std::move(operand));
    }
    // `process "Finder" exists`: the `exists` is about the element, not its name.
    const bool saved = index_depth_;
    // Set rather than counted. Putting the earlier value back means that an index nested in
    // another one, as in `item (word 1 of s) of x`, leaves the outer setting as it was.
    index_depth_ = true;
    Node index = parse_postfix(false);
    index_depth_ = saved;
    return index;
}

// For `words 2 thru 3 of s` the text is `word`, the selector goes from `index` to `range`, and the
// children are 2, 3 and `s` labeled `of`. With allow_of false the `of` is left for the caller.
Node Parser::parse_element(bool allow_of)
{
    Node node = make(Node::Kind::Element, peek().start);
    std::string selector = "index";
    // `end of x` names no class, so it is taken as an item with the selector `end`. Setting the
    // text here also skips the class step below.
    if (at_word("end") || at_word("beginning")) {
        node.text = "item";
        selector = take().text;
    } else if (at_word("every")) {
        take();
        selector = "every";
    } else if (is_ordinal(peek().text)) {
        selector = take().text;
    }
    // The class: a known element (singular or plural) or, in an application, any name.
    bool plural = false;
    if (node.text.empty()) {
        const Token &t = peek();
        if (t.kind != Token::Kind::Word)
            fail_expected("class name");
        bool known = false;
        for (const ElementClass &c : kElements) {
            if (c.second && t.text == c.singular && (at_word(c.second, 1) || at_word("items", 1))) {
                plural = at_word("items", 1);
                take();
                take();
                node.text = c.name;
                known = true;
                break;
            }
            if (!c.second && c.plural && t.text == c.plural && t.text != c.singular) {
                take();
                node.text = c.name;
                plural = true;
                known = true;
                break;
            }
            if (!c.second && t.text == c.singular) {
                take();
                node.text = c.name;
                known = true;
                break;
            }
        }
        if (!known) {
            node.text = take_class_words();
            // `processes` is plural; `process` and `class` are not.
            if (selector == "index" && node.text.size() > 1 && node.text.back() == 's'
                && node.text[node.text.size() - 2] != 's')
                plural = true;
        }
    }
    // Tests the word as written, because node.text is already normalized: `words` has become
    // `word`, which is_span_class() refuses.
    if (selector == "index" && is_span_class(tokens_[pos_ - 1].text) && at_word("from")) {
        take();
        selector = "span";
        node.children.push_back(parse_span_boundary());
        expect_word("to");
        node.children.push_back(parse_span_boundary());
    }
    if (selector == "index") {
        const bool index_next = peek().kind == Token::Kind::Number || at_symbol("(") || at_symbol("-")
            || (at_name() && !at_word("whose") && !at_word("where"));
        // A plural without an index means all of them, as in `words of s`. A singular goes on to
        // parse_index() in any case.
        if (plural && !index_next) {
            selector = "every";
        } else {
            if (match_words({"id"}))
                selector = "id";
            node.children.push_back(parse_index());
            if (match_words({"thru"}) || match_words({"through"})) {
                selector = "range";
                node.children.push_back(parse_index());
            }
        }
    }
    node.names.push_back(selector);
    take_whose_filter(node);
    close(node);
    if (!allow_of || (!at_word("of") && !at_word("in")))
        return node;
    // `every character of s whose it is "a"`: the filter may follow the container.
    Node element = parse_container(std::move(node));
    if (!element.find("whose") && take_whose_filter(element))
        close(element);
    return element;
}

bool Parser::take_whose_filter(Node &node)
{
    if (!at_word("whose") && !at_word("where"))
        return false;
    take();
    Node filter = parse_expression();
    filter.label = "whose";
    node.children.push_back(std::move(filter));
    return true;
}

Node Parser::parse_span_boundary()
{
    // Tested before at_element(), which would take `end of s` as an element. In `text from word 2
    // to end of s` the `of s` has to stay unread, since it is the container of the whole span;
    // parse_element(false) below leaves it for the same reason.
    if (at_word("beginning") || at_word("end")) {
        Node edge = make(Node::Kind::Constant, peek().start);
        edge.text = take().text;
        close(edge);
        return edge;
    }
    if (at_element())
        return parse_element(false);
    return parse_index();
}

Node Parser::parse_container(Node node)
{
    enter(take().start);
    Node container = parse_postfix(true);
    leave();
    container.label = "of";
    node.children.push_back(std::move(container));
    close(node);
    return node;
}

Node Parser::parse_property(const std::string &name, std::size_t start, std::size_t words)
{
    Node node = make(Node::Kind::Property, start);
    node.text = name;
    for (std::size_t i = 0; i < words; ++i)
        take();
    close(node);
    // `in` is read as `of` only after `number`; after other properties it stays unread for the
    // caller.
    if (at_word("of") || (at_word("in") && name == "number"))
        return parse_container(std::move(node));
    return node;
}
