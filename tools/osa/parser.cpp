#include "parser.h"

#include "lexer.h"
#include "script_error.h"
#include "utf8.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {

constexpr int kMaxDepth = 200;

constexpr std::array<const char *, 52> kReserved = {
    "set", "to", "copy", "if", "then", "else", "end", "repeat", "times", "with", "without", "from",
    "by", "while", "until", "exit", "return", "tell", "and", "or", "not", "div", "mod", "as", "is",
    "isn't", "of", "true", "false", "result", "in", "the", "application", "app", "using", "delay",
    "beep", "say", "log", "activate", "quit", "launch", "playpause", "play", "pause", "stop",
    "keystroke", "get", "error", "contains", "equals", "doesn't"};

constexpr std::array<const char *, 14> kSingleWordCommands = {
    "delay", "beep", "say", "log", "activate", "quit", "launch", "playpause", "play", "pause", "stop",
    "keystroke", "get", "error"};

bool is_reserved(const std::string &word)
{
    return std::any_of(kReserved.begin(), kReserved.end(), [&](const char *r) { return word == r; });
}

std::string describe(const Token &token)
{
    switch (token.kind) {
    case Token::Kind::End: return "end of script";
    case Token::Kind::Newline: return "end of line";
    case Token::Kind::Number: return "number";
    case Token::Kind::String: return "string";
    case Token::Kind::Symbol: return "“" + token.text + "”";
    case Token::Kind::Word: return is_reserved(token.text) ? "“" + token.text + "”" : "identifier";
    }
    return "unknown token";
}

} // namespace

Parser::Parser(std::vector<Token> tokens) : tokens_(std::move(tokens)) {}

Node Parser::parse(const std::string &source)
{
    const std::u32string text = utf8_decode(source);
    Lexer lexer(text);
    Parser parser(lexer.tokenize());
    return parser.parse_script();
}

const Token &Parser::peek(std::size_t ahead) const
{
    const std::size_t index = std::min(pos_ + ahead, tokens_.size() - 1);
    return tokens_[index];
}

bool Parser::at_word(const char *word, std::size_t ahead) const
{
    const Token &t = peek(ahead);
    return t.kind == Token::Kind::Word && t.text == word;
}

bool Parser::at_words(std::initializer_list<const char *> words) const
{
    std::size_t ahead = 0;
    for (const char *word : words)
        if (!at_word(word, ahead++))
            return false;
    return true;
}

bool Parser::match_words(std::initializer_list<const char *> words)
{
    if (!at_words(words))
        return false;
    for (std::size_t i = 0; i < words.size(); ++i)
        take();
    return true;
}

bool Parser::at_symbol(const char *symbol) const
{
    return peek().kind == Token::Kind::Symbol && peek().text == symbol;
}

bool Parser::at_line_end() const
{
    return peek().kind == Token::Kind::Newline || peek().kind == Token::Kind::End;
}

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

void Parser::enter(std::size_t start)
{
    if (++depth_ > kMaxDepth)
        throw ScriptError(ScriptError::Kind::Syntax, start, start, "The script is nested too deeply.", -2740);
}

Node Parser::make(Node::Kind kind, std::size_t start) const
{
    Node node;
    node.kind = kind;
    node.start = start;
    node.end = start;
    return node;
}

void Parser::close(Node &node) const
{
    node.end = std::max(node.start, last_end_);
}

Node Parser::parse_script()
{
    Node block = parse_block(true);
    if (peek().kind != Token::Kind::End)
        fail_expected("end of script");
    return block;
}

Node Parser::parse_block(bool top_level)
{
    Node block = make(Node::Kind::Block, peek().start);
    while (true) {
        while (peek().kind == Token::Kind::Newline)
            take();
        if (peek().kind == Token::Kind::End)
            break;
        if (!top_level && (at_word("end") || at_word("else")))
            break;
        block.children.push_back(parse_statement());
        if (!at_line_end())
            fail_expected("end of line");
    }
    close(block);
    return block;
}

Node Parser::parse_statement()
{
    enter(peek().start);
    Node node = parse_plain_statement();
    --depth_;
    return node;
}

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
    if (at_word("exit")) {
        if (repeat_depth_ == 0)
            throw ScriptError(ScriptError::Kind::Syntax, peek().start, peek().end,
                              "An “exit” can’t go outside a “repeat” block.", -2740);
        take();
        if (at_word("repeat"))
            take();
        Node node = make(Node::Kind::Exit, start);
        close(node);
        return node;
    }
    if (at_word("return")) {
        take();
        Node node = make(Node::Kind::Return, start);
        if (!at_line_end() && !at_word("else"))
            node.children.push_back(parse_expression());
        close(node);
        return node;
    }
    return parse_expression();
}

std::string Parser::parse_variable_name(std::string *raw)
{
    const Token &t = peek();
    if (t.kind != Token::Kind::Word || is_reserved(t.text))
        fail_expected("variable name");
    take();
    if (raw)
        *raw = t.raw;
    return t.text;
}

Node Parser::parse_set()
{
    const std::size_t start = take().start;
    if (at_word("volume") && !at_word("to", 1))
        return parse_set_volume(start);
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
    Node node = make(Node::Kind::Set, start);
    node.text = parse_variable_name(&node.raw);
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
        } else if (at_words({"with", "output", "muted"}) || at_words({"without", "output", "muted"})) {
            Node flag = make(Node::Kind::Boolean, peek().start);
            flag.number = at_word("with") ? 1 : 0;
            take();
            take();
            take();
            close(flag);
            flag.label = "output muted";
            node.children.push_back(flag);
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
    node.text = parse_variable_name(&node.raw);
    close(node);
    return node;
}

Node Parser::parse_if()
{
    Node node = make(Node::Kind::If, take().start);
    node.children.push_back(parse_expression());
    const bool has_then = at_word("then");
    if (has_then)
        take();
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
            node.children.push_back(parse_expression());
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
            expect_word("to");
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

Node Parser::parse_tell()
{
    Node node = make(Node::Kind::Tell, take().start);
    node.children.push_back(parse_expression());
    if (at_word("to")) {
        take();
        Node block = make(Node::Kind::Block, peek().start);
        block.children.push_back(parse_statement());
        close(block);
        node.children.push_back(block);
    } else {
        if (!at_line_end())
            fail_expected("“to” or end of line");
        node.children.push_back(parse_block(false));
        parse_end("tell");
    }
    close(node);
    return node;
}

void Parser::parse_end(const char *what)
{
    const std::string expected = std::string("“end” or “end ") + what + "”";
    if (!at_word("end"))
        fail_expected(expected);
    const Token &end = peek();
    const Token &next = peek(1);
    if (next.kind == Token::Kind::Word && (next.text == "if" || next.text == "tell" || next.text == "repeat")) {
        if (next.text != what)
            throw ScriptError(ScriptError::Kind::Syntax, end.start, next.end,
                              "Expected " + expected + " but found “end " + next.text + "”.", -2741);
        take();
    }
    take();
}

bool Parser::at_command() const
{
    const Token &t = peek();
    if (t.kind != Token::Kind::Word)
        return false;
    const auto is = [&](const char *w) { return t.text == w; };
    if (std::any_of(kSingleWordCommands.begin(), kSingleWordCommands.end(), is))
        return true;
    return at_words({"display", "notification"}) || at_words({"do", "shell", "script"})
        || at_words({"open", "location"}) || at_words({"next", "track"}) || at_words({"previous", "track"})
        || at_words({"empty", "trash"}) || at_words({"empty", "the", "trash"}) || at_words({"key", "code"});
}

void Parser::parse_labeled(Node &command, const char *label)
{
    Node value = parse_expression();
    value.label = label;
    command.children.push_back(std::move(value));
}

Node Parser::parse_command()
{
    Node node = make(Node::Kind::Command, peek().start);
    if (match_words({"display", "notification"})) {
        node.text = "display notification";
        node.children.push_back(parse_expression());
        while (true) {
            if (match_words({"with", "title"}))
                parse_labeled(node, "title");
            else if (match_words({"subtitle"}))
                parse_labeled(node, "subtitle");
            else if (match_words({"sound", "name"}))
                parse_labeled(node, "sound");
            else
                break;
        }
    } else if (match_words({"do", "shell", "script"})) {
        node.text = "do shell script";
        node.children.push_back(parse_expression());
    } else if (match_words({"open", "location"})) {
        node.text = "open location";
        node.children.push_back(parse_expression());
    } else if (match_words({"next", "track"})) {
        node.text = "next track";
    } else if (match_words({"previous", "track"})) {
        node.text = "previous track";
    } else if (match_words({"empty", "trash"}) || match_words({"empty", "the", "trash"})) {
        node.text = "empty trash";
    } else if (match_words({"key", "code"})) {
        node.text = "key code";
        node.children.push_back(parse_expression());
        if (match_words({"using"}))
            parse_labeled(node, "using");
    } else {
        node.text = take().text;
        const std::string &name = node.text;
        if (name == "keystroke" || name == "say") {
            node.children.push_back(parse_expression());
            if (match_words({"using"}))
                parse_labeled(node, "using");
        } else if (name == "log" || name == "get") {
            node.children.push_back(parse_expression());
        } else if (name == "delay" || name == "beep") {
            if (!at_line_end() && !at_word("else"))
                node.children.push_back(parse_expression());
        } else if (name == "activate" || name == "quit" || name == "launch") {
            if (at_word("application") || at_word("app"))
                node.children.push_back(parse_expression());
        } else if (name == "error") {
            if (!at_line_end() && !at_word("number") && !at_word("else"))
                node.children.push_back(parse_expression());
            if (match_words({"number"}))
                parse_labeled(node, "number");
        }
    }
    close(node);
    return node;
}

Node Parser::binary(const std::string &op, Node left, Node right) const
{
    Node node = make(Node::Kind::Binary, left.start);
    node.text = op;
    node.end = right.end;
    node.children.push_back(std::move(left));
    node.children.push_back(std::move(right));
    return node;
}

Node Parser::parse_expression() { return parse_or(); }

Node Parser::parse_or()
{
    Node left = parse_and();
    while (at_word("or")) {
        take();
        left = binary("or", std::move(left), parse_and());
    }
    return left;
}

Node Parser::parse_and()
{
    Node left = parse_not();
    while (at_word("and")) {
        take();
        left = binary("and", std::move(left), parse_not());
    }
    return left;
}

Node Parser::parse_not()
{
    if (at_word("not")) {
        Node node = make(Node::Kind::Unary, take().start);
        node.text = "not";
        enter(node.start);
        node.children.push_back(parse_not());
        --depth_;
        close(node);
        return node;
    }
    return parse_comparison();
}

bool Parser::match_comparison(std::string &op)
{
    if (peek().kind == Token::Kind::Symbol) {
        for (const char *symbol : {"=", "≠", "<", ">", "≤", "≥"}) {
            if (peek().text == symbol) {
                take();
                op = symbol;
                return true;
            }
        }
        return false;
    }
    struct Form {
        std::initializer_list<const char *> words;
        const char *op;
    };
    static const Form forms[] = {
        {{"is", "greater", "than", "or", "equal", "to"}, "≥"},
        {{"is", "less", "than", "or", "equal", "to"}, "≤"},
        {{"is", "not", "equal", "to"}, "≠"},
        {{"isn't", "equal", "to"}, "≠"},
        {{"is", "greater", "than"}, ">"},
        {{"is", "less", "than"}, "<"},
        {{"is", "equal", "to"}, "="},
        {{"does", "not", "equal"}, "≠"},
        {{"doesn't", "equal"}, "≠"},
        {{"does", "not", "contain"}, "!contains"},
        {{"doesn't", "contain"}, "!contains"},
        {{"is", "not", "in"}, "!in"},
        {{"is", "not"}, "≠"},
        {{"is", "in"}, "in"},
        {{"isn't"}, "≠"},
        {{"is"}, "="},
        {{"equals"}, "="},
        {{"contains"}, "contains"},
        {{"starts", "with"}, "starts"},
        {{"begins", "with"}, "starts"},
        {{"ends", "with"}, "ends"},
        {{"comes", "before"}, "<"},
        {{"comes", "after"}, ">"},
    };
    for (const Form &form : forms) {
        if (match_words(form.words)) {
            op = form.op;
            return true;
        }
    }
    return false;
}

Node Parser::parse_comparison()
{
    Node left = parse_coercion();
    std::string op;
    while (match_comparison(op))
        left = binary(op, std::move(left), parse_coercion());
    return left;
}

Node Parser::parse_coercion()
{
    Node left = parse_concatenation();
    while (at_word("as")) {
        take();
        Node node = make(Node::Kind::Coerce, left.start);
        if (match_words({"integer"}))
            node.text = "integer";
        else if (match_words({"real"}))
            node.text = "real";
        else if (match_words({"number"}))
            node.text = "number";
        else if (match_words({"text"}) || match_words({"string"}) || match_words({"unicode", "text"}))
            node.text = "text";
        else if (match_words({"list"}))
            node.text = "list";
        else if (match_words({"boolean"}))
            node.text = "boolean";
        else
            fail_expected("class name");
        node.children.push_back(std::move(left));
        close(node);
        left = std::move(node);
    }
    return left;
}

Node Parser::parse_concatenation()
{
    Node left = parse_additive();
    while (at_symbol("&")) {
        take();
        left = binary("&", std::move(left), parse_additive());
    }
    return left;
}

Node Parser::parse_additive()
{
    Node left = parse_multiplicative();
    while (at_symbol("+") || at_symbol("-")) {
        const std::string op = take().text;
        left = binary(op, std::move(left), parse_multiplicative());
    }
    return left;
}

Node Parser::parse_multiplicative()
{
    Node left = parse_power();
    while (at_symbol("*") || at_symbol("/") || at_word("div") || at_word("mod")) {
        const std::string op = take().text;
        left = binary(op, std::move(left), parse_power());
    }
    return left;
}

Node Parser::parse_power()
{
    Node left = parse_unary();
    if (at_symbol("^")) {
        take();
        return binary("^", std::move(left), parse_power());
    }
    return left;
}

Node Parser::parse_unary()
{
    enter(peek().start);
    Node node = parse_plain_unary();
    --depth_;
    return node;
}

Node Parser::parse_plain_unary()
{
    if (at_symbol("-") || at_symbol("+")) {
        Node node = make(Node::Kind::Unary, peek().start);
        node.text = take().text;
        node.children.push_back(parse_unary());
        close(node);
        return node;
    }
    return parse_primary();
}

Node Parser::parse_primary()
{
    if (at_word("the") && peek(1).kind == Token::Kind::Word)
        take();
    const Token &t = peek();
    const std::size_t start = t.start;
    switch (t.kind) {
    case Token::Kind::Number: {
        Node node = make(Node::Kind::Number, start);
        node.number = t.number;
        node.integer = t.integer;
        take();
        close(node);
        return node;
    }
    case Token::Kind::String: {
        Node node = make(Node::Kind::String, start);
        node.text = t.text;
        take();
        close(node);
        return node;
    }
    case Token::Kind::Symbol:
        if (t.text == "(") {
            take();
            Node inner = parse_expression();
            expect_symbol(")");
            inner.start = start;
            close(inner);
            return inner;
        }
        if (t.text == "{")
            return parse_braces();
        fail_expected("expression");
    case Token::Kind::Newline:
    case Token::Kind::End:
        fail_expected("expression");
    case Token::Kind::Word:
        break;
    }

    if (at_word("true") || at_word("false")) {
        Node node = make(Node::Kind::Boolean, start);
        node.number = at_word("true") ? 1 : 0;
        take();
        close(node);
        return node;
    }
    if (at_word("application") || at_word("app")) {
        take();
        Node node = make(Node::Kind::Application, start);
        node.children.push_back(parse_unary());
        close(node);
        return node;
    }
    if (at_word("result")) {
        take();
        Node node = make(Node::Kind::Result, start);
        close(node);
        return node;
    }
    for (const char *modifier : {"command", "control", "option", "shift"}) {
        if (match_words({modifier, "down"})) {
            Node node = make(Node::Kind::Constant, start);
            node.text = std::string(modifier) + " down";
            close(node);
            return node;
        }
    }
    for (const char *property : {"volume", "muted"}) {
        if (match_words({"output", property, "of"})) {
            Node node = make(Node::Kind::Property, start);
            node.text = std::string("output ") + property;
            node.children.push_back(parse_unary());
            close(node);
            return node;
        }
    }
    if (match_words({"length", "of"}) || match_words({"count", "of"})) {
        Node node = make(Node::Kind::Property, start);
        node.text = "length";
        node.children.push_back(parse_unary());
        close(node);
        return node;
    }
    if (at_word("item") && peek(1).kind != Token::Kind::Newline && !at_word("to", 1)) {
        take();
        Node node = make(Node::Kind::Item, start);
        node.children.push_back(parse_unary());
        expect_word("of");
        node.children.push_back(parse_unary());
        close(node);
        return node;
    }
    if (match_words({"volume", "settings"}) || match_words({"sound", "volume"})) {
        Node node = make(Node::Kind::Command, start);
        node.text = tokens_[pos_ - 1].text == "settings" ? "volume settings" : "sound volume";
        close(node);
        return node;
    }
    if (at_command())
        return parse_command();
    if (is_reserved(t.text))
        fail_expected("expression");
    Node node = make(Node::Kind::Variable, start);
    node.text = parse_variable_name(&node.raw);
    close(node);
    return node;
}

Node Parser::parse_braces()
{
    Node node = make(Node::Kind::List, take().start);
    if (at_symbol("}")) {
        take();
        close(node);
        return node;
    }
    const auto colon_at = [&](std::size_t ahead) {
        return peek(ahead).kind == Token::Kind::Symbol && peek(ahead).text == ":";
    };
    const bool record = peek().kind == Token::Kind::Word
        && (colon_at(1) || (peek(1).kind == Token::Kind::Word && colon_at(2)));
    if (record)
        node.kind = Node::Kind::Record;
    while (true) {
        std::string label;
        if (record) {
            label = parse_variable_name(nullptr);
            if (peek().kind == Token::Kind::Word)
                label += " " + take().text;
            expect_symbol(":");
        }
        Node item = parse_expression();
        item.label = label;
        node.children.push_back(std::move(item));
        if (at_symbol("}"))
            break;
        if (!at_symbol(","))
            fail_expected("“,” or “}”");
        take();
    }
    take();
    close(node);
    return node;
}
