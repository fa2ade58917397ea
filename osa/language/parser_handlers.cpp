/*
 * Parses handler definitions, script objects, `use` lines and calls whose arguments are labeled,
 * interleaved with colons or positional. note_labeled_handlers() fills labeled_handlers_ from the
 * raw tokens and at_labeled_call() reads it, so the scan has to run before a statement that calls
 * such a handler. Definitions and calls build their labels and colon names by the same rules,
 * which lets the two be matched by comparing strings. Handler and script bodies change the shared
 * nesting counters and put them back afterwards.
 */
#include "parser.h"

#include "script_error.h"

namespace {

// The prepositions a handler's parameters can be labeled with; two-word ones first.
const char *const kTwoWordLabels[][2] = {{"apart", "from"}, {"aside", "from"}, {"instead", "of"}, {"out", "of"}};
const char *const kLabels[] = {"about", "above", "against", "around", "at", "below", "beneath", "beside",
                               "between", "by", "for", "from", "into", "on", "onto", "over", "since", "thru",
                               "through", "to", "under"};

// A piped word is an identifier whatever its letters, so `|to|` is not a label. `out` alone gives
// false as well, since it counts only together with `of`.
bool is_label(const Token &t)
{
    if (t.kind != Token::Kind::Word || t.piped)
        return false;
    for (const char *label : kLabels)
        if (t.text == label)
            return true;
    return false;
}

} // namespace

// Counts the tokens of the label that starts `ahead` tokens on, without taking them: 2 for `out
// of`, 1 for `from`, 0 for none.
std::size_t Parser::label_words(std::size_t ahead) const
{
    for (const auto &two : kTwoWordLabels)
        if (at_word(two[0], ahead) && at_word(two[1], ahead + 1))
            return 2;
    return is_label(peek(ahead)) ? 1 : 0;
}

// label_words() must be nonzero on entry, because the first token is taken unchecked. `through`
// becomes `thru` so that a definition and a call may differ in spelling and still match.
std::string Parser::take_label()
{
    const std::size_t words = label_words();
    std::string label = take().text;
    if (words == 2)
        label += " " + take().text;
    return label == "through" ? "thru" : label;
}

void Parser::note_labeled_handlers()
{
    // Found before parsing, since a handler may be called above its definition.
    for (std::size_t i = 0; i + 2 < tokens_.size(); ++i) {
        // Only a keyword that opens a line can start a definition. The `to` in `set x to y of z`
        // would otherwise record `y` as a handler.
        const bool line_start = i == 0 || tokens_[i - 1].kind == Token::Kind::Newline;
        const Token &keyword = tokens_[i];
        if (!line_start || keyword.kind != Token::Kind::Word || keyword.piped
            || (keyword.text != "on" && keyword.text != "to"))
            continue;
        const Token &name = tokens_[i + 1];
        const Token &next = tokens_[i + 2];
        // `on error from x` belongs to a try block, though it has the shape of a labeled handler.
        if (name.kind != Token::Kind::Word || name.text == "error")
            continue;
        // The word after the name decides. `on run argv` isn't recorded, because `argv` is none of
        // these words.
        const bool labeled = is_label(next)
            || (next.kind == Token::Kind::Word && !next.piped
                && (next.text == "given" || next.text == "of" || next.text == "in" || next.text == "apart"
                    || next.text == "aside" || next.text == "instead" || next.text == "out"));
        if (labeled)
            labeled_handlers_.insert(name.text);
    }
}

Node Parser::parse_handler()
{
    Node node = make(Node::Kind::Handler, take().start);
    if (peek().kind != Token::Kind::Word)
        fail_expected("identifier");
    // A handler must stand directly in a script's body. With script_base_depth_ at 0 it passes at
    // depth_ 1 and is refused at 2.
    if (handler_depth_ > 0 || depth_ > script_base_depth_ + 1)
        throw ScriptError(ScriptError::Kind::Syntax, node.start, peek().end,
                          "A handler can’t go inside another handler or block.", -2762);
    const Token &name = take();
    node.text = name.text;
    node.raw = name.raw;
    if (at_symbol(":")) {
        parse_interleaved_parameters(node);
    } else if (at_symbol("(")) {
        parse_parameter_names(node, ")");
    } else if (at_symbol("{")) {
        parse_parameter_names(node, "}");
        // node.names looks the same for `(a, b)` and `{a, b}`; this label tells the brace form
        // apart.
        node.label = "pattern";
    } else {
        parse_labeled_parameters(node);
    }
    if (!at_line_end())
        fail_expected("end of line");
    ++handler_depth_;
    const int saved_tell = app_tell_depth_;
    // The body doesn't inherit application terms from a block around the handler: at_element()
    // accepts unknown class names only while this counter is above 0.
    app_tell_depth_ = 0;
    node.children.push_back(parse_block(false));
    app_tell_depth_ = saved_tell;
    --handler_depth_;
    parse_end_named(node.text);
    close(node);
    return node;
}

// One `label:` after `given` (or after its comma), as the handler and the call both write it.
std::string Parser::take_given_label()
{
    // The comma is skipped here so that callers can loop while they stand at one, without taking
    // it themselves.
    if (at_symbol(","))
        take();
    if (peek().kind != Token::Kind::Word)
        fail_expected("parameter label");
    std::string label = take().text;
    while (peek().kind == Token::Kind::Word && !at_symbol(":"))
        label += " " + take().text;
    expect_symbol(":");
    // The prefix keeps these labels apart from the prepositions: `given to:x` yields `given:to`,
    // not `to`.
    return "given:" + label;
}

// `(a, b)` or `{a, b}`: the names up to the closing symbol.
void Parser::parse_parameter_names(Node &node, const char *close)
{
    take();
    while (!at_symbol(close)) {
        node.names.push_back(parse_variable_name(nullptr));
        if (at_symbol(","))
            take();
        else if (!at_symbol(close))
            fail_expected(std::string("“,” or “") + close + "”");
    }
    take();
}

void Parser::parse_interleaved_parameters(Node &node)
{
    // `on addNumber:a toNumber:b` is the handler `addnumber:tonumber:` with two parameters.
    node.text += ":";
    node.raw += ":";
    take();
    node.names.push_back(parse_variable_name(nullptr));
    while (peek().kind == Token::Kind::Word && at_symbol(":", 1)) {
        node.text += take().text + ":";
        // The take() just above has moved on, so the word it read is now at pos_ - 1.
        node.raw += tokens_[pos_ - 1].raw + ":";
        take();
        node.names.push_back(parse_variable_name(nullptr));
    }
}

// Keeps the two lists in step, so that labels[i] belongs to names[i]. The exception is a lone
// direct parameter, as in `on run argv`, which leaves labels empty.
void Parser::parse_labeled_parameters(Node &node)
{
    // `on run argv` and `on open of x` take a direct parameter; labels and `given` follow.
    // Articles may stand before a parameter: `to rock around the clock`.
    if (match_words({"of"}) || match_words({"in"})) {
        node.labels.push_back("of");
        skip_the();
        node.names.push_back(parse_variable_name(nullptr));
    } else if (at_name() && !label_words() && !at_word("given")) {
        node.names.push_back(parse_variable_name(nullptr));
    }
    while (label_words()) {
        // Fills in the label of a bare direct parameter once a labeled one follows. For `on f x
        // from y`, labels go from {} to {of} to {of, from} beside the names {x, y}. In later
        // rounds the sizes are equal and nothing is added.
        if (node.labels.size() < node.names.size())
            node.labels.push_back("of");
        node.labels.push_back(take_label());
        skip_the();
        node.names.push_back(parse_variable_name(nullptr));
    }
    if (match_words({"given"})) {
        if (node.labels.size() < node.names.size())
            node.labels.push_back("of");
        do {
            node.labels.push_back(take_given_label());
            node.names.push_back(parse_variable_name(nullptr));
        } while (at_symbol(","));
    }
}

void Parser::parse_end_named(const std::string &name)
{
    if (!at_word("end"))
        fail_expected("“end” or “end " + name + "”");
    const Token &end = peek();
    const Token &next = peek(1);
    if (name.find(':') != std::string::npos) {
        // `end addNumber:toNumber:`
        take();
        std::string written;
        while (peek().kind == Token::Kind::Word && at_symbol(":", 1)) {
            written += take().text + ":";
            take();
        }
        // The order counts: `end b:a:` doesn't close `a:b:`. A bare `end` leaves `written` empty
        // and passes.
        if (!written.empty() && written != name)
            throw ScriptError(ScriptError::Kind::Syntax, end.start, last_end_,
                              "Expected “end” or “end " + name + "” but found “end " + written + "”.", -2741);
        return;
    }
    if (next.kind == Token::Kind::Word) {
        if (next.text != name)
            throw ScriptError(ScriptError::Kind::Syntax, end.start, next.end,
                              "Expected “end” or “end " + name + "” but found “end " + next.text + "”.", -2741);
        take();
    }
    take();
}

Node Parser::parse_script_object()
{
    Node node = make(Node::Kind::Script, take().start);
    if (at_name()) {
        node.raw = peek().raw;
        node.text = take().text;
    }
    if (!at_line_end())
        fail_expected("end of line");
    const int saved_handler = handler_depth_;
    const int saved_base = script_base_depth_;
    const int saved_tell = app_tell_depth_;
    const int saved_repeat = repeat_depth_;
    // A script object starts a fresh scope, even inside a handler. Taking depth_ as the new base
    // lets parse_handler() accept handlers one level further in: with depth_ 3 here, those at 4
    // pass. Without the zeroed handler_depth_ they would still be refused.
    handler_depth_ = 0;
    script_base_depth_ = depth_;
    app_tell_depth_ = 0;
    repeat_depth_ = 0;
    node.children.push_back(parse_block(false));
    handler_depth_ = saved_handler;
    script_base_depth_ = saved_base;
    app_tell_depth_ = saved_tell;
    repeat_depth_ = saved_repeat;
    parse_end("script");
    close(node);
    return node;
}

// Looks ahead only. The name has to be in labeled_handlers_, because `x of y` may just as well be
// a plain reference and the words alone don't show the difference.
bool Parser::at_labeled_call() const
{
    if (!at_name() || !labeled_handlers_.count(peek().text))
        return false;
    return label_words(1) || at_word("given", 1) || at_word("with", 1) || at_word("without", 1)
        || at_word("of", 1) || at_word("in", 1);
}

// Gives each argument the label its definition would use: `of` for the direct parameter, `given:a`
// for a `given` one. The groups after it may come in any order and repeat.
Node Parser::parse_labeled_call()
{
    Node call = make(Node::Kind::Call, peek().start);
    call.raw = peek().raw;
    call.text = take().text;
    if (match_words({"of"}) || match_words({"in"})) {
        Node direct = parse_expression();
        direct.label = "of";
        call.children.push_back(std::move(direct));
    }
    while (true) {
        if (label_words()) {
            const std::string label = take_label();
            Node argument = parse_expression();
            argument.label = label;
            call.children.push_back(std::move(argument));
        } else if (match_words({"given"})) {
            do {
                std::string label = take_given_label();
                Node argument = parse_expression();
                argument.label = std::move(label);
                call.children.push_back(std::move(argument));
            } while (at_symbol(","));
        } else if (at_word("with") || at_word("without")) {
            // `with a and b` is `given a:true, b:true`.
            const bool value = take().text == "with";
            do {
                if (at_symbol(",") || at_word("and"))
                    take();
                Node flag = make(Node::Kind::Boolean, peek().start);
                flag.number = value ? 1 : 0;
                if (peek().kind != Token::Kind::Word)
                    fail_expected("parameter label");
                flag.label = "given:" + take().text;
                close(flag);
                call.children.push_back(std::move(flag));
            } while (at_symbol(",") || at_word("and"));
        } else {
            break;
        }
    }
    close(call);
    return call;
}

// The caller has to have seen `word:`, or the call comes out with an empty name. Arguments stay
// unlabeled, in source order, as the name already holds the labels.
Node Parser::parse_interleaved_call(std::size_t start)
{
    Node call = make(Node::Kind::Call, start);
    while (peek().kind == Token::Kind::Word && at_symbol(":", 1)) {
        call.raw += peek().raw + ":";
        call.text += take().text + ":";
        take();
        call.children.push_back(parse_expression());
    }
    close(call);
    return call;
}

Node Parser::parse_call(std::size_t start)
{
    Node call = make(Node::Kind::Call, start);
    call.raw = peek().raw;
    call.text = take().text;
    take();
    while (!at_symbol(")")) {
        call.children.push_back(parse_expression());
        if (at_symbol(","))
            take();
        else if (!at_symbol(")"))
            fail_expected("“,” or “)”");
    }
    take();
    close(call);
    return call;
}

// Shares Node::Kind::Declare with parse_declaration(), so node.text is what tells a `use` line
// from a `property`. What is used goes in label, its quoted name in raw, and a name before the
// colon in names.
Node Parser::parse_use()
{
    // `use scripting additions`, `use AppleScript version "2.4"`, `use framework "Foundation"`,
    // `use lib : script "Name"`, `use application "Music"`.
    Node node = make(Node::Kind::Declare, take().start);
    node.text = "use";
    if (at_name() && at_symbol(":", 1)) {
        node.names.push_back(take().text);
        take();
    }
    if (match_words({"scripting", "additions"})) {
        node.label = "scripting additions";
    } else if (at_word("applescript") || at_word("framework") || at_word("script") || at_word("application")
               || at_word("app")) {
        node.label = take().text;
        if (node.label != "applescript") {
            if (peek().kind != Token::Kind::String)
                fail_expected("string");
            node.raw = take().text;
        }
    } else {
        fail_expected("“scripting additions”, “AppleScript”, “framework”, “script” or “application”");
    }
    if (match_words({"version"})) {
        if (peek().kind != Token::Kind::String)
            fail_expected("string");
        take();
    }
    close(node);
    return node;
}
