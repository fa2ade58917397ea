/*
 * Parses the statements that open with a keyword, from `set` and `copy` to blocks such as `if`,
 * `repeat`, `tell` and `try`. The functions take their own keyword, so the caller has to have
 * recognized it first. Block statements put their headers and bodies in node.children, reading a
 * body with parse_block() and its last line with parse_end(). Counters such as app_tell_depth_ and
 * script_base_depth_ are changed around a body and put back after it, because they steer how
 * nested words are read.
 */
#include "parser.h"

#include "script_error.h"

#include <sstream>

namespace {

// The words parse_end() knows as block names. A word passed to parse_end() has to be listed here,
// or it would stay unread after its `end`.
bool is_block_word(const std::string &w)
{
    return w == "if" || w == "tell" || w == "repeat" || w == "try" || w == "considering" || w == "ignoring"
        || w == "timeout" || w == "using" || w == "transaction" || w == "script";
}

} // namespace

Node Parser::parse_set()
{
    const std::size_t start = take().start;
    // `set volume to 5` assigns to a variable called `volume`, while `set volume 5` is the
    // command.
    if (at_word("volume") && !at_word("to", 1))
        return parse_set_volume(start);
    if (at_words({"the", "clipboard", "to"}) || at_words({"clipboard", "to"})) {
        skip_the();
        take();
        take();
        Node node = make(Node::Kind::Command, start);
        node.text = "set the clipboard to";
        node.children.push_back(parse_expression());
        close(node);
        return node;
    }
    // Has to come before the general case, because `sound volume` is also a property name and
    // would be read as the target of a plain Set.
    if (at_words({"sound", "volume", "to"})) {
        take();
        take();
        take();
        Node node = make(Node::Kind::Command, start);
        node.text = "set sound volume";
        node.children.push_back(parse_expression());
        close(node);
        return node;
    }
    const Token &t = peek();
    const bool allowed = t.kind == Token::Kind::Symbol
        ? (t.text == "{" || t.text == "(")
        : t.kind == Token::Kind::Word
            && (at_name() || at_word("the") || at_word("my") || at_word("its") || at_word("item")
                || at_word("items") || at_word("every") || ((at_word("end") || at_word("it")) && at_word("of", 1)));
    if (!allowed)
        fail_expected("variable name");
    Node node = make(Node::Kind::Set, start);
    // The target is the first child and the value the second. A Copy node has them the other way
    // round, in the order of its own syntax.
    node.children.push_back(parse_postfix(true));
    expect_word("to");
    node.children.push_back(parse_expression());
    close(node);
    return node;
}

Node Parser::parse_set_volume(std::size_t start)
{
    take();
    Node node = make(Node::Kind::Command, start);
    node.text = "set volume";
    while (!at_line_end()) {
        if (match_words({"output", "volume"})) {
            parse_labeled(node, "output volume");
        } else if (match_words({"output", "muted"})) {
            parse_labeled(node, "output muted");
        } else if (match_words({"input", "volume"})) {
            parse_labeled(node, "input volume");
        } else if (match_words({"alert", "volume"})) {
            parse_labeled(node, "alert volume");
        } else if (at_words({"with", "output", "muted"}) || at_words({"without", "output", "muted"})) {
            // `with output muted` becomes a child with the same label as `output muted true`. The
            // value is read before the three words are taken, while `with` is still the current
            // token.
            Node flag = make(Node::Kind::Boolean, peek().start);
            flag.number = at_word("with") ? 1 : 0;
            take();
            take();
            take();
            close(flag);
            flag.label = "output muted";
            node.children.push_back(flag);
        } else if (node.children.empty() && (peek().kind == Token::Kind::Number || at_symbol("("))) {
            parse_labeled(node, "");  // the old 0..7 scale
        } else {
            break;
        }
    }
    if (node.children.empty())
        fail_expected("“output volume” or “output muted”");
    close(node);
    return node;
}

Node Parser::parse_copy()
{
    Node node = make(Node::Kind::Copy, take().start);
    node.children.push_back(parse_expression());
    expect_word("to");
    node.children.push_back(parse_postfix(true));
    close(node);
    return node;
}

// Children come as condition and block pairs, with the block of a plain `else` last. `if a … else
// if b … else …` gives five, so an odd count means there is a final `else`.
Node Parser::parse_if()
{
    Node node = make(Node::Kind::If, take().start);
    node.children.push_back(parse_if_condition());
    const bool has_then = at_word("then");
    if (has_then)
        take();
    // Something after the condition makes this the one-line form, which needs its `then` and has
    // no `end if`. In the block form `then` may be left out.
    if (!at_line_end()) {
        if (!has_then)
            fail_expected("“then”");
        Node block = make(Node::Kind::Block, peek().start);
        block.children.push_back(parse_statement());
        close(block);
        node.children.push_back(block);
        close(node);
        return node;
    }
    node.children.push_back(parse_block(false));
    while (at_word("else")) {
        take();
        if (at_word("if")) {
            take();
            node.children.push_back(parse_if_condition());
            if (at_word("then"))
                take();
            if (!at_line_end())
                fail_expected("end of line");
            node.children.push_back(parse_block(false));
            continue;
        }
        if (!at_line_end())
            fail_expected("end of line");
        node.children.push_back(parse_block(false));
        break;
    }
    parse_end("if");
    close(node);
    return node;
}

// The body is the last child, after whatever the header gave. `repeat with i from 1 to 9 by 2` has
// four children, and without `by` there are three, so the body's index isn't fixed.
Node Parser::parse_repeat()
{
    const std::size_t start = take().start;
    Node node = make(Node::Kind::RepeatForever, start);
    if (at_word("while") || at_word("until")) {
        node.kind = at_word("while") ? Node::Kind::RepeatWhile : Node::Kind::RepeatUntil;
        take();
        node.children.push_back(parse_expression());
    } else if (at_word("with")) {
        take();
        node.text = parse_variable_name(&node.raw);
        if (at_word("in")) {
            take();
            node.kind = Node::Kind::RepeatIn;
            node.children.push_back(parse_expression());
        } else {
            node.kind = Node::Kind::RepeatRange;
            expect_word("from");
            node.children.push_back(parse_expression());
            if (!match_words({"to"}) && !match_words({"thru"}) && !match_words({"through"}))
                fail_expected("“to”");
            node.children.push_back(parse_expression());
            if (at_word("by")) {
                take();
                node.children.push_back(parse_expression());
            }
        }
    } else if (!at_line_end()) {
        node.kind = Node::Kind::RepeatTimes;
        node.children.push_back(parse_expression());
        expect_word("times");
    }
    if (!at_line_end())
        fail_expected("end of line");
    ++repeat_depth_;
    node.children.push_back(parse_block(false));
    --repeat_depth_;
    parse_end("repeat");
    close(node);
    return node;
}

// Looks ahead on the current line and stops at `to`. In `tell window 1 to close window 2 of
// application "X"` the application belongs to the inner statement and doesn't count for the
// target.
bool Parser::at_of_application() const
{
    for (std::size_t ahead = 0; peek(ahead).kind != Token::Kind::Newline && peek(ahead).kind != Token::Kind::End
         && !at_word("to", ahead);
         ++ahead) {
        if (at_word("of", ahead) && (at_word("application", ahead + 1) || at_word("app", ahead + 1)))
            return true;
    }
    return false;
}

Node Parser::parse_tell()
{
    Node node = make(Node::Kind::Tell, take().start);
    skip_the();
    // Inside an application's `tell`, a nested one such as `tell window 1` still speaks to that
    // application, so it counts too.
    const bool application = at_word("application") || at_word("app") || app_tell_depth_ > 0 || at_of_application();
    // `tell front window of application "X"`: the element is read in the application's terms.
    if (application)
        ++app_tell_depth_;
    node.children.push_back(parse_expression());
    const int saved_repeat = repeat_depth_;
    if (at_word("to")) {
        take();
        Node block = make(Node::Kind::Block, peek().start);
        // The single statement is wrapped in a Block, so both forms give a target and a Block.
        // This one has no `end tell`.
        block.children.push_back(parse_statement());
        close(block);
        node.children.push_back(block);
    } else {
        if (!at_line_end())
            fail_expected("“to” or end of line");
        node.children.push_back(parse_block(false));
        parse_end("tell");
    }
    repeat_depth_ = saved_repeat;
    // Uses the answer stored at the start: asking again here would find the counter already raised
    // and the tokens gone.
    if (application)
        --app_tell_depth_;
    close(node);
    return node;
}

Node Parser::parse_try()
{
    Node node = make(Node::Kind::Try, take().start);
    if (!at_line_end())
        fail_expected("end of line");
    node.children.push_back(parse_block(false));
    node.names = {"", "", "", ""};  // message, number, partial result, from
    if (at_words({"on", "error"})) {
        take();
        take();
        // A word counts as a label only when a name or number follows it on the line. That leaves
        // `on error number`, with nothing after it, free to name the message variable.
        const auto at_label = [&]() {
            return (at_word("number") || at_word("from") || at_word("to")) && !at_line_end()
                && (peek(1).kind == Token::Kind::Word || peek(1).kind == Token::Kind::Number || at_symbol("-", 1));
        };
        // `on error the msg number the n`: the article before a name is only a word.
        const auto take_name = [&]() {
            if (at_word("the") && is_name_at(1))
                take();
            return parse_variable_name(nullptr);
        };
        if (at_word("the") && is_name_at(1) && !at_word("number", 1))
            take();
        if (at_name() && !at_label() && !at_words({"partial", "result"}))
            node.names[0] = parse_variable_name(nullptr);
        while (!at_line_end()) {
            if (match_words({"number"})) {
                // `on error number -128` catches that error only.
                if (peek().kind == Token::Kind::Number || at_symbol("-")) {
                    const bool negative = at_symbol("-");
                    if (negative)
                        take();
                    if (peek().kind != Token::Kind::Number)
                        fail_expected("number");
                    // `on error number -128` stores -128 here and leaves names[1] empty, whereas
                    // `on error number n` stores the name and doesn't touch node.number.
                    node.number = negative ? -take().number : take().number;
                    node.integer = true;
                } else {
                    node.names[1] = take_name();
                }
                continue;
            }
            if (match_words({"partial", "result"}))
                node.names[2] = take_name();
            else if (match_words({"from"}))
                node.names[3] = take_name();
            else if (match_words({"to"}))
                take_name();
            else
                fail_expected("end of line");
        }
        Node handler = parse_block(false);
        handler.label = "on error";
        node.children.push_back(std::move(handler));
    }
    if (at_words({"end", "error"})) {
        take();
        take();
    } else {
        parse_end("try");
    }
    close(node);
    return node;
}

// `property x : 3` has one name and its value as a child. The other declarations have names only:
// `global a, b` gives {a, b} and no children.
Node Parser::parse_declaration()
{
    Node node = make(Node::Kind::Declare, peek().start);
    node.text = take().text;
    if (node.text == "property") {
        node.names.push_back(parse_variable_name(&node.raw));
        if (!match_words({"to"}))
            expect_symbol(":");
        node.children.push_back(parse_expression());
    } else {
        node.names.push_back(parse_variable_name(nullptr));
        while (at_symbol(",")) {
            take();
            node.names.push_back(parse_variable_name(nullptr));
        }
    }
    close(node);
    return node;
}

// Each attribute is stored with a sign. `considering case but ignoring white space` gives {+case,
// -white space}: `but` switches the sign, and words up to the next `and`, `but` or other token
// form one name.
Node Parser::parse_considering()
{
    Node node = make(Node::Kind::Considering, peek().start);
    node.text = take().text;
    std::string attribute;
    bool ignoring = node.text == "ignoring";
    while (!at_line_end()) {
        if (at_symbol(",") || at_word("and")) {
            take();
            continue;
        }
        if (match_words({"but"})) {
            ignoring = at_word("ignoring");
            take();
            continue;
        }
        if (peek().kind != Token::Kind::Word)
            fail_expected("attribute");
        std::string word = take().text;
        while (peek().kind == Token::Kind::Word && !at_word("and") && !at_word("but"))
            word += " " + take().text;
        node.names.push_back((ignoring ? "-" : "+") + word);
    }
    if (node.names.empty())
        fail_expected("attribute");
    node.children.push_back(parse_block(false));
    // The end has to repeat the word that opened the block, even when `but` has switched the sign
    // since.
    parse_end(node.text.c_str());
    close(node);
    return node;
}

// Wraps a body without a scope of its own. If neither phrase matches, two words are taken
// unchecked, so the caller has to have seen the transaction form.
Node Parser::parse_passthrough()
{
    Node node = make(Node::Kind::Passthrough, peek().start);
    const char *end_word = "timeout";
    bool terms = false;
    if (match_words({"with", "timeout"})) {
        match_words({"of"});
        node.children.push_back(parse_expression());
        if (!match_words({"seconds"}) && !match_words({"second"}))
            fail_expected("“seconds”");
    } else if (match_words({"using", "terms", "from"})) {
        end_word = "using";
        // Tested before parse_expression() takes the word.
        terms = at_word("application") || at_word("app");
        node.children.push_back(parse_expression());
    } else {
        take();
        take();
        end_word = "transaction";
    }
    if (!at_line_end())
        fail_expected("end of line");
    // The application's terms read as they would in its `tell` block. Handlers may stand in a
    // `using terms from` at the top of a script: they belong to the script around it.
    const int saved_base = script_base_depth_;
    if (terms) {
        ++app_tell_depth_;
        // Moves the base in by one level, so that parse_handler() accepts handlers in this body.
        // With depth_ 1 and base 0, a handler at depth_ 2 would fail the test 2 > 0 + 1; with the
        // base at 1 it passes. Inside a handler or a deeper block the base stays, and the error
        // too.
        if (handler_depth_ == 0 && depth_ == script_base_depth_ + 1)
            script_base_depth_ = depth_;
    }
    node.children.push_back(parse_block(false));
    script_base_depth_ = saved_base;
    if (terms)
        --app_tell_depth_;
    // The std::string makes this compare characters, not pointers. `end using` and a bare `end` go
    // to parse_end() instead.
    if (std::string(end_word) == "using" && at_words({"end", "using", "terms", "from"})) {
        for (int i = 0; i < 4; ++i)
            take();
    } else {
        parse_end(end_word);
    }
    close(node);
    return node;
}

// Takes `end` and, if it follows, the block's own word. Another block's word is an error that
// covers both, as when `end if` stands where a `repeat` is open. A word that names no block is
// left unread.
void Parser::parse_end(const char *what)
{
    const std::string expected = std::string("“end” or “end ") + what + "”";
    if (!at_word("end"))
        fail_expected(expected);
    const Token &end = peek();
    const Token &next = peek(1);
    if (next.kind == Token::Kind::Word && is_block_word(next.text)) {
        if (next.text != what)
            throw ScriptError(ScriptError::Kind::Syntax, end.start, next.end,
                              "Expected " + expected + " but found “end " + next.text + "”.", -2741);
        take();
    }
    take();
}
