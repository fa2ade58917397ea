/*
 * Turns source text into a tree of nodes by recursive descent. Parser::parse decodes and tokenizes
 * the text, the constructor makes two passes over the tokens, and then parse_script, parse_block
 * and parse_statement call down to parse_plain_statement, which chooses by the leading words. All
 * of them share the position pos_, the end of the last token taken, and the depth counters for
 * nesting, `repeat` and application `tell`. parse_statement saves these before a line inside an
 * application `tell`, so that it can go back and read the line as a dictionary term.
 */
#include "parser.h"

#include "lexer.h"
#include "script_error.h"
#include "utf8.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

namespace {

// A word in this list can't be a name unless it is written between bars. Entries are lower case
// because they are compared with the folded token text.
const char *const kReserved[] = {
    "set", "to", "copy", "if", "then", "else", "end", "repeat", "times", "with", "without", "from", "by",
    "while", "until", "exit", "return", "tell", "and", "or", "not", "div", "mod", "as", "is", "isn't", "of",
    "true", "false", "in", "the", "application", "app", "using", "error", "contains", "equals", "doesn't",
    "try", "on", "global", "local", "property", "my", "me", "it", "its", "thru", "through", "considering",
    "ignoring", "timeout", "given", "every", "whose", "where", "get", "count", "item", "items", "script",
    "but"};

// Command words that messages quote like keywords.
const char *const kCommandWords[] = {"delay", "beep", "say", "log", "activate", "quit", "launch", "playpause",
                                     "play", "pause", "stop", "keystroke", "display", "round", "offset"};

bool is_reserved_word(const std::string &word)
{
    return std::any_of(std::begin(kReserved), std::end(kReserved), [&](const char *r) { return word == r; });
}

// Reserved and command words are quoted in messages; other words, and anything between bars, are
// just called "identifier".
std::string describe(const Token &token)
{
    switch (token.kind) {
    case Token::Kind::End: return "end of script";
    case Token::Kind::Newline: return "end of line";
    case Token::Kind::Number: return "number";
    case Token::Kind::String: return "string";
    case Token::Kind::Symbol: return "“" + token.text + "”";
    case Token::Kind::Word:
        if (!token.piped && (is_reserved_word(token.text)
                             || std::any_of(std::begin(kCommandWords), std::end(kCommandWords),
                                            [&](const char *w) { return token.text == w; })))
            return "“" + token.text + "”";
        return "identifier";
    }
    return "unknown token";
}

} // namespace

Parser::Parser(std::vector<Token> tokens) : tokens_(std::move(tokens))
{
    note_labeled_handlers();
    note_variable_names();
}

Node Parser::parse(const std::string &source)
{
    std::size_t invalid_at = std::string::npos;
    const std::u32string text = utf8_decode(source, &invalid_at);
    if (invalid_at != std::string::npos)
        throw ScriptError(ScriptError::Kind::Syntax, invalid_at, invalid_at + 1,
                          "The script is not valid UTF-8 text.", -2740);
    // Tested on the whole text because the lexer lets a NUL through inside strings and comments.
    const std::size_t nul = text.find(U'\0');
    if (nul != std::u32string::npos)
        throw ScriptError(ScriptError::Kind::Syntax, nul, nul + 1, "A NUL character can’t go in a script.", -2740);
    Lexer lexer(text);
    Parser parser(lexer.tokenize());
    return parser.parse_script();
}

// Looking past the end gives the End token again. This needs a list that is not empty, or the
// subtraction would wrap around.
const Token &Parser::peek(std::size_t ahead) const
{
    const std::size_t index = std::min(pos_ + ahead, tokens_.size() - 1);
    return tokens_[index];
}

// A word between bars does not match, whatever its text.
bool Parser::at_word(const char *word, std::size_t ahead) const
{
    const Token &t = peek(ahead);
    return t.kind == Token::Kind::Word && !t.piped && t.text == word;
}

bool Parser::at_words(std::initializer_list<const char *> words) const
{
    std::size_t ahead = 0;
    for (const char *word : words)
        if (!at_word(word, ahead++))
            return false;
    return true;
}

// Takes either all of the words or none.
bool Parser::match_words(std::initializer_list<const char *> words)
{
    if (!at_words(words))
        return false;
    for (std::size_t i = 0; i < words.size(); ++i)
        take();
    return true;
}

bool Parser::at_symbol(const char *symbol, std::size_t ahead) const
{
    return peek(ahead).kind == Token::Kind::Symbol && peek(ahead).text == symbol;
}

bool Parser::at_line_end() const
{
    return peek().kind == Token::Kind::Newline || peek().kind == Token::Kind::End;
}

// End is not consumed, so pos_ stays inside the list however often this is called. last_end_ is
// what close uses to set the end of a node.
const Token &Parser::take()
{
    const Token &t = tokens_[pos_];
    if (t.kind != Token::Kind::End)
        ++pos_;
    last_end_ = t.end;
    return t;
}

void Parser::expect_word(const char *word)
{
    if (!at_word(word))
        fail_expected(std::string("“") + word + "”");
    take();
}

void Parser::expect_symbol(const char *symbol)
{
    if (!at_symbol(symbol))
        fail_expected(std::string("“") + symbol + "”");
    take();
}

void Parser::fail_expected(const std::string &what) const
{
    const Token &t = peek();
    throw ScriptError(ScriptError::Kind::Syntax, t.start, t.end,
                      "Expected " + what + " but found " + describe(t) + ".", -2741);
}

// Guards recursion twice: by a count, and by the distance between a local variable here and one
// near the start of the parse, which approximates the stack in use. The absolute value makes the
// direction of stack growth irrelevant. A normal return must be paired with leave; after an
// exception, parse_statement puts the saved depth back.
void Parser::enter(std::size_t start)
{
    const char here = 0;
    if (!stack_base_)
        stack_base_ = &here;
    if (++depth_ > kMaxDepth || std::abs(stack_base_ - &here) > kMaxStack)
        throw ScriptError(ScriptError::Kind::Syntax, start, start + 1, "The script is nested too deeply.", -2740);
}

Node Parser::make(Node::Kind kind, std::size_t start) const
{
    Node node;
    node.kind = kind;
    node.start = start;
    node.end = start;
    return node;
}

// A node that took no token can start after last_end_: with a start of 6 and a last end of 4, the
// end becomes 6 and not 4.
void Parser::close(Node &node) const { node.end = std::max(node.start, last_end_); }

// `the` is dropped only before another word; otherwise it stays and shows up in the error message.
void Parser::skip_the()
{
    if (at_word("the") && peek(1).kind == Token::Kind::Word)
        take();
}

bool Parser::at_name() const { return is_name_at(0); }

bool Parser::is_name_at(std::size_t ahead) const
{
    const Token &t = peek(ahead);
    return t.kind == Token::Kind::Word && (t.piped || !is_reserved_word(t.text));
}

std::string Parser::parse_variable_name(std::string *raw)
{
    if (!at_name())
        fail_expected("variable name");
    const Token &t = take();
    if (raw)
        *raw = t.raw;
    return t.text;
}

Node Parser::parse_script()
{
    // Stack use is measured from this frame.
    const char here = 0;
    stack_base_ = &here;
    Node block = parse_block(true);
    if (peek().kind != Token::Kind::End)
        fail_expected("end of script");
    return block;
}

// A nested block stops in front of `end`, `else` or `on error` and leaves the word for its caller,
// which knows what closes it. At the top level these words go to parse_statement like any others.
Node Parser::parse_block(bool top_level)
{
    Node block = make(Node::Kind::Block, peek().start);
    while (true) {
        while (peek().kind == Token::Kind::Newline)
            take();
        if (peek().kind == Token::Kind::End)
            break;
        if (!top_level && (at_word("end") || at_word("else") || (at_word("on") && at_word("error", 1))))
            break;
        block.children.push_back(parse_statement());
        if (!at_line_end())
            fail_expected("end of line");
        hoist_handlers(block);
    }
    close(block);
    return block;
}

// make_script looks for handlers only among the direct children of a body, so those inside a
// passthrough block are moved out behind it. With nested passthroughs, the inner block has already
// lifted its handlers one level, and each enclosing block lifts them one more.
void Parser::hoist_handlers(Node &block)
{
    if (block.children.back().kind != Node::Kind::Passthrough)
        return;
    std::vector<Node> &inner = block.children.back().children.back().children;
    // Handlers are gathered here first because adding to block.children can move the node that
    // `inner` refers to.
    std::vector<Node> handlers;
    for (auto it = inner.begin(); it != inner.end();) {
        if (it->kind == Node::Kind::Handler) {
            handlers.push_back(std::move(*it));
            it = inner.erase(it);
        } else {
            ++it;
        }
    }
    for (Node &handler : handlers)
        block.children.push_back(std::move(handler));
}

Node Parser::parse_statement()
{
    const std::size_t start = peek().start;
    enter(start);
    // Outside an application `tell`, or when the line does not start with a word, a syntax error
    // goes straight to the caller.
    if (app_tell_depth_ == 0 || peek().kind != Token::Kind::Word) {
        Node node = parse_plain_statement();
        leave();
        return node;
    }
    // Inside `tell application` a line may use the application's own dictionary, which is not
    // known here: such a line compiles and says at run time that it is not supported.
    const std::size_t saved_pos = pos_;
    const std::size_t saved_end = last_end_;
    // Saved after enter, so the single leave at the end balances both paths. An exception from
    // deeper statements skips their own leave calls, and restoring this value makes up for them.
    const int saved_depth = depth_;
    const int saved_repeat = repeat_depth_;
    const int saved_tell = app_tell_depth_;
    Node node;
    try {
        node = parse_plain_statement();
        // Checked inside the `try` so that words left over on the line also lead to the second
        // reading.
        if (!at_line_end())
            fail_expected("end of line");
    } catch (const ScriptError &e) {
        // Only a fault on this statement's first line makes it a dictionary term; a fault
        // further down belongs to a nested block, which has already had its own chance.
        std::size_t line_end = saved_pos;
        while (line_end < tokens_.size() && tokens_[line_end].kind != Token::Kind::Newline
               && tokens_[line_end].kind != Token::Kind::End)
            ++line_end;
        // The limit is where the line break starts, so "found end of line" still counts as this
        // line. If the break is at 58, an error at 58 is retried and one at 75 is passed on.
        const std::size_t limit = line_end < tokens_.size() ? tokens_[line_end].start : tokens_.back().start;
        // Errors with number -2740, such as nesting too deep or `exit` outside a `repeat`, are
        // real faults even here and are not turned into a term.
        if (e.kind() != ScriptError::Kind::Syntax || e.number() == -2740 || e.start() > limit)
            throw;
        pos_ = saved_pos;
        last_end_ = saved_end;
        depth_ = saved_depth;
        repeat_depth_ = saved_repeat;
        app_tell_depth_ = saved_tell;
        node = parse_terminology(start);
    }
    leave();
    return node;
}

// Takes the rest of the line without interpreting it and keeps its beginning in `raw`. A `tell`
// without `to` opens a block, so the lines up to `end tell` are parsed as its body.
Node Parser::parse_terminology(std::size_t start)
{
    Node node = make(Node::Kind::Terminology, start);
    const bool is_tell = at_word("tell");
    bool has_to = false;
    int words = 0;
    while (!at_line_end()) {
        const Token &t = take();
        if (t.kind == Token::Kind::Word && t.text == "to")
            has_to = true;
        // A symbol after the first word ends the excerpt: `set x to {1, 2}` is kept as `set x to
        // …`. Six words have the same effect.
        if (t.kind == Token::Kind::Symbol && words > 0)
            words = 6;
        if (words < 6) {
            node.raw += (words ? " " : "") + (t.kind == Token::Kind::String ? "\"" + t.text + "\"" : t.raw.empty() ? t.text : t.raw);
            ++words;
        }
    }
    if (words >= 6)
        node.raw += " …";
    close(node);
    if (!is_tell || has_to)
        return node;
    Node tell = make(Node::Kind::Tell, start);
    tell.children.push_back(std::move(node));
    // Raised for the body, so its lines may be dictionary terms as well.
    ++app_tell_depth_;
    tell.children.push_back(parse_block(false));
    --app_tell_depth_;
    parse_end("tell");
    close(tell);
    return tell;
}

// Chooses by the leading words and treats whatever matches none of them as an expression, which is
// also how handler calls and commands are read.
Node Parser::parse_plain_statement()
{
    const std::size_t start = peek().start;
    if (at_word("set"))
        return parse_set();
    if (at_word("copy"))
        return parse_copy();
    if (at_word("if"))
        return parse_if();
    if (at_word("repeat"))
        return parse_repeat();
    if (at_word("tell"))
        return parse_tell();
    if (at_word("try"))
        return parse_try();
    if (at_word("on") || (at_word("to") && peek(1).kind == Token::Kind::Word))
        return parse_handler();
    if (at_word("script"))
        return parse_script_object();
    if (at_word("use") && peek(1).kind == Token::Kind::Word)
        return parse_use();
    if (at_word("global") || at_word("local") || at_word("property"))
        return parse_declaration();
    if (at_word("considering") || at_word("ignoring"))
        return parse_considering();
    if (at_words({"with", "timeout"}) || at_words({"using", "terms", "from"}) || at_words({"with", "transaction"}))
        return parse_passthrough();
    if (at_word("exit")) {
        if (repeat_depth_ == 0)
            throw ScriptError(ScriptError::Kind::Syntax, peek().start, peek().end,
                              "An “exit” can’t go outside a “repeat” block.", -2740);
        take();
        // The word `repeat` is optional after `exit`.
        if (at_word("repeat"))
            take();
        Node node = make(Node::Kind::Exit, start);
        close(node);
        return node;
    }
    // `return = (ASCII character 13)`: a `return` that an operator follows is the character.
    const bool return_constant = at_word("return")
        && (at_symbol("=", 1) || at_symbol("&", 1) || at_symbol("≠", 1) || at_word("is", 1) || at_word("equals", 1)
            || at_word("contains", 1) || at_word("isn't", 1));
    if (at_word("return") && !return_constant) {
        take();
        Node node = make(Node::Kind::Return, start);
        // `else` ends a bare `return`, so it is not read as the value to return.
        if (!at_line_end() && !at_word("else"))
            node.children.push_back(parse_expression());
        close(node);
        return node;
    }
    // `continue quit`, `continue h(x)`: the parent's handler of that name. A command goes on to
    // the built-in one, which is the parent's at the top of a script.
    if (at_word("continue") && peek(1).kind == Token::Kind::Word) {
        take();
        Node node = parse_expression();
        // Evaluator::call_handler looks for this entry and then searches from the parent. A
        // command gets no mark and is returned as an ordinary one.
        if (node.kind == Node::Kind::Call)
            node.names.push_back("continue");
        else if (node.kind != Node::Kind::Command)
            throw ScriptError(ScriptError::Kind::Syntax, start, node.end, "Expected a handler call after “continue”.", -2741);
        // Moves the start back to cover the word `continue`.
        node.start = start;
        return node;
    }
    return parse_expression();
}
