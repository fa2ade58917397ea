/*
 * Reads expressions by precedence: parse_level reads its operands one level tighter, down to
 * signs, `'s` suffixes and single values, and then looks for operators of its own level.
 * Parentheses, braces and the operand of `not` lead back into these levels, so the nesting is
 * counted in parse_unary and parse_not. Operators of one level are gathered into a single Chain
 * node. Positions are carried along so that a node spans its source text, and index_depth_ tells
 * parse_postfix whether a trailing `exists` may be taken.
 */
#include "parser.h"

#include "script_error.h"

#include <cmath>

namespace {

enum Level { kOr, kAnd, kNot, kCompare, kCoerce, kConcat, kAdd, kMultiply, kPower, kUnary };

// Many wordings share one op, which keeps the evaluator's cases few. Negated orderings turn into
// their opposite, so `is not greater than` gives ≤, and negated tests get a leading `!`, as in
// `!contains`.
struct Comparison {
    std::initializer_list<const char *> words;
    const char *op;
};

// Longest first, so "is not in" wins over "is not" and "is".
const Comparison kComparisons[] = {
    {{"is", "greater", "than", "or", "equal", "to"}, "≥"},
    {{"is", "less", "than", "or", "equal", "to"}, "≤"},
    {{"greater", "than", "or", "equal", "to"}, "≥"},
    {{"less", "than", "or", "equal", "to"}, "≤"},
    {{"is", "not", "greater", "than"}, "≤"},
    {{"is", "not", "less", "than"}, "≥"},
    {{"isn't", "greater", "than"}, "≤"},
    {{"isn't", "less", "than"}, "≥"},
    {{"is", "not", "equal", "to"}, "≠"},
    {{"is", "not", "contained", "by"}, "!in"},
    {{"does", "not", "come", "before"}, "≥"},
    {{"does", "not", "come", "after"}, "≤"},
    {{"doesn't", "come", "before"}, "≥"},
    {{"doesn't", "come", "after"}, "≤"},
    {{"does", "not", "start", "with"}, "!starts"},
    {{"does", "not", "begin", "with"}, "!starts"},
    {{"does", "not", "end", "with"}, "!ends"},
    {{"doesn't", "start", "with"}, "!starts"},
    {{"doesn't", "begin", "with"}, "!starts"},
    {{"doesn't", "end", "with"}, "!ends"},
    {{"isn't", "equal", "to"}, "≠"},
    {{"is", "greater", "than"}, ">"},
    {{"is", "less", "than"}, "<"},
    {{"is", "equal", "to"}, "="},
    {{"is", "contained", "by"}, "in"},
    {{"does", "not", "equal"}, "≠"},
    {{"does", "not", "contain"}, "!contains"},
    {{"doesn't", "equal"}, "≠"},
    {{"doesn't", "contain"}, "!contains"},
    {{"is", "not", "in"}, "!in"},
    {{"isn't", "in"}, "!in"},
    {{"greater", "than"}, ">"},
    {{"less", "than"}, "<"},
    {{"equal", "to"}, "="},
    {{"comes", "before"}, "<"},
    {{"comes", "after"}, ">"},
    {{"starts", "with"}, "starts"},
    {{"start", "with"}, "starts"},
    {{"begins", "with"}, "starts"},
    {{"begin", "with"}, "starts"},
    {{"ends", "with"}, "ends"},
    {{"is", "not"}, "≠"},
    {{"is", "in"}, "in"},
    {{"isn't"}, "≠"},
    {{"is"}, "="},
    {{"equals"}, "="},
    {{"contains"}, "contains"},
    {{"contain"}, "contains"},
};

} // namespace

Node Parser::parse_expression() { return parse_level(kOr); }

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
    // "ends with" must not swallow the "end" of a block.
    if (at_word("end"))
        return false;
    for (const Comparison &form : kComparisons) {
        if (match_words(form.words)) {
            op = form.op;
            return true;
        }
    }
    return false;
}

// Takes the operator and stores it in op when one of this level is next; otherwise takes nothing
// and leaves op as it was. Levels without a chain, such as kNot and kCoerce, end in the default
// case.
bool Parser::match_operator(int level, std::string &op)
{
    switch (level) {
    case kOr:
        if (!at_word("or"))
            return false;
        break;
    case kAnd:
        if (!at_word("and"))
            return false;
        break;
    case kCompare:
        return match_comparison(op);
    case kConcat:
        if (!at_symbol("&"))
            return false;
        break;
    case kAdd:
        if (!at_symbol("+") && !at_symbol("-"))
            return false;
        break;
    case kMultiply:
        if (!at_symbol("*") && !at_symbol("/") && !at_word("div") && !at_word("mod"))
            return false;
        break;
    case kPower:
        if (!at_symbol("^"))
            return false;
        break;
    default:
        return false;
    }
    op = take().text;
    return true;
}

// Each nesting level of parentheses passes through every precedence level, so these frames stay
// small: the rarer forms live in functions of their own.
Node Parser::parse_level(int level)
{
    if (level == kUnary)
        return parse_unary();
    // `not` sits above the comparisons, so `not a = b` negates the whole comparison.
    if (level == kNot)
        return at_word("not") ? parse_not() : parse_level(kCompare);
    // `as` binds looser than `&` and tighter than a comparison: `a & b as text = c` coerces the
    // joined value and then compares it.
    if (level == kCoerce)
        return parse_coercion(parse_level(kConcat));
    Node first = parse_level(level + 1);
    std::string op;
    if (!match_operator(level, op))
        return first;
    return parse_chain(level, std::move(first), op);
}

// A run such as `not not x` recurses here without passing through parse_unary, so the depth has to
// be counted here too.
Node Parser::parse_not()
{
    Node node = make(Node::Kind::Unary, take().start);
    node.text = "not";
    enter(node.start);
    node.children.push_back(parse_level(kNot));
    leave();
    close(node);
    return node;
}

// Later coercions wrap earlier ones: `x as text as integer` gives an integer node whose child is
// the text node.
Node Parser::parse_coercion(Node left)
{
    while (at_word("as")) {
        take();
        Node node = make(Node::Kind::Coerce, left.start);
        node.text = parse_class_name().text;
        node.children.push_back(std::move(left));
        close(node);
        left = std::move(node);
    }
    return left;
}

// One node for the whole chain, however long: evaluating it is a loop, not a recursion.
Node Parser::parse_chain(int level, Node first, std::string op)
{
    // names[i] stands between children[i] and children[i + 1], so there is one name fewer than
    // children: `1 + 2 - 3` gives the names `+`, `-` and three children. The node does not record
    // a grouping, for `^` either; that is up to the evaluator.
    Node chain = make(Node::Kind::Chain, first.start);
    chain.children.push_back(std::move(first));
    do {
        chain.names.push_back(op);
        chain.children.push_back(parse_level(level + 1));
    } while (match_operator(level, op));
    chain.end = chain.children.back().end;
    return chain;
}

Node Parser::parse_class_name()
{
    // A row holds one or two words to match and the class they stand for, so `string` and `unicode
    // text` both give `text`. A two-word row needs both words: `unicode` alone matches nothing and
    // ends in the error.
    static const char *const kClasses[][3] = {
        {"integer", nullptr, "integer"}, {"real", nullptr, "real"}, {"number", nullptr, "number"},
        {"text", nullptr, "text"}, {"string", nullptr, "text"}, {"unicode", "text", "text"},
        {"list", nullptr, "list"}, {"boolean", nullptr, "boolean"}, {"date", nullptr, "date"},
        {"record", nullptr, "record"}, {"class", nullptr, "class"}, {"constant", nullptr, "constant"},
        {"alias", nullptr, "alias"}, {"file", nullptr, "file"}, {"posix", "file", "file"},
        {"styled", "text", "text"}, {"character", nullptr, "text"}, {"critical", nullptr, "critical"},
        {"informational", nullptr, "informational"}, {"warning", nullptr, "warning"},
        {"inches", nullptr, "real"}, {"centimeters", nullptr, "real"}, {"reference", nullptr, "reference"},
    };
    Node node = make(Node::Kind::Constant, peek().start);
    for (const auto &c : kClasses) {
        if ((c[1] && match_words({c[0], c[1]})) || (!c[1] && match_words({c[0]}))) {
            node.text = c[2];
            close(node);
            return node;
        }
    }
    if (peek().kind == Token::Kind::Word && peek().piped && peek().text.rfind("«class", 0) == 0) {
        take();
        node.text = "text";
        close(node);
        return node;
    }
    fail_expected("class name");
}

// Nested parentheses and repeated signs pass through here once per level, which makes this the
// place to count depth.
Node Parser::parse_unary()
{
    enter(peek().start);
    Node node = parse_plain_unary();
    leave();
    return node;
}

Node Parser::parse_plain_unary()
{
    // `a reference to x`: lists, records and script objects are shared already, so the
    // reference is the value itself and changes through it show in x.
    if (match_words({"a", "reference", "to"}) || match_words({"a", "ref", "to"}))
        return parse_unary();
    // The operand is itself a unary, so the sign binds tighter than `^`: `-2 ^ 2` is a chain of -2
    // and 2.
    if (at_symbol("-") || at_symbol("+")) {
        Node sign = make(Node::Kind::Unary, peek().start);
        sign.text = take().text;
        return apply_sign(std::move(sign), parse_unary());
    }
    return parse_postfix(true);
}

// Folds the sign into a number, so `- -5` becomes -5 and then 5; other operands are wrapped in a
// Unary node, with `+` kept as well.
Node Parser::apply_sign(Node sign, Node operand)
{
    if (operand.kind == Node::Kind::Number) {
        operand.start = sign.start;
        if (sign.text == "-")
            operand.number = -operand.number;
        return operand;
    }
    sign.children.push_back(std::move(operand));
    close(sign);
    return sign;
}

// Each `'s` wraps what was read so far, so `a's b's c` ends as c with child b, which has child a.
// A container is labelled `of`, the target of a call `'s`.
Node Parser::parse_postfix(bool allow_of)
{
    Node node = parse_primary(allow_of);
    while (at_symbol("'s")) {
        take();
        if (peek().kind == Token::Kind::Word && (at_symbol("(", 1) || at_symbol(":", 1))) {
            // `obj's handler(x)`: the call is sent to obj.
            Node call = at_symbol("(", 1) ? parse_call(node.start) : parse_interleaved_call(node.start);
            node.label = "'s";
            call.children.push_back(std::move(node));
            node = std::move(call);
            continue;
        }
        Node outer;
        // Known property words win over an element. If neither fits, one word is taken as the
        // property's name, so unknown names still parse.
        if (property_words() > 0 || !at_element()) {
            const std::size_t words = property_words();
            std::string name;
            std::string raw;
            for (std::size_t i = 0; i < (words ? words : 1); ++i) {
                if (peek().kind != Token::Kind::Word)
                    fail_expected("property");
                raw += (i ? " " : "") + peek().raw;
                name += (i ? " " : "") + take().text;
            }
            outer = make(Node::Kind::Property, node.start);
            outer.text = name;
            outer.raw = raw;
        } else {
            outer = parse_element(false);
            outer.start = node.start;
        }
        node.label = "of";
        outer.children.push_back(std::move(node));
        close(outer);
        node = std::move(outer);
    }
    // `(button "OK" of window 1 exists)`: `exists` may follow its object.
    if (!index_depth_ && at_word("exists") && (at_line_end() || at_symbol(")", 1) || at_word("then", 1) || at_word("and", 1)
                              || at_word("or", 1) || at_word("else", 1) || peek(1).kind == Token::Kind::Newline
                              || peek(1).kind == Token::Kind::End)) {
        // Gives the same node as the prefix form `exists x`, so both are evaluated alike.
        Node exists = make(Node::Kind::Command, node.start);
        take();
        exists.text = "exists";
        exists.children.push_back(std::move(node));
        close(exists);
        return exists;
    }
    return node;
}

Node Parser::parse_primary(bool allow_of)
{
    // Inside parentheses an element's index is a whole expression again.
    if (at_symbol("(")) {
        const bool saved = index_depth_;
        index_depth_ = false;
        // The destructor puts the flag back when parsing returns and also when it throws.
        struct Restore {
            bool &flag;
            bool value;
            ~Restore() { flag = value; }
        } restore{index_depth_, saved};
        return parse_primary_inner(allow_of);
    }
    return parse_primary_inner(allow_of);
}

Node Parser::parse_primary_inner(bool allow_of)
{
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
        if (t.text == "(")
            return parse_parenthesized();
        if (t.text == "{")
            return parse_braces();
        // fail_expected does not return, so this case cannot run into the next.
        fail_expected("expression");
    case Token::Kind::Newline:
    case Token::Kind::End:
        fail_expected("expression");
    case Token::Kind::Word:
        break;
    }
    // `the (count of L)`: the article may stand before any expression.
    if (at_word("the") && at_symbol("(", 1)) {
        take();
        Node inner = parse_parenthesized();
        inner.start = start;
        return inner;
    }
    return parse_word(allow_of);
}

// Parentheses leave no node of their own; the tree's shape keeps the grouping. In `1 - (2 - 3)`
// the inner chain stays a single child of the outer one. The span is widened to include both
// parentheses.
Node Parser::parse_parenthesized()
{
    const std::size_t start = take().start;
    Node inner = parse_expression();
    expect_symbol(")");
    inner.start = start;
    close(inner);
    return inner;
}

Node Parser::parse_braces()
{
    Node node = make(Node::Kind::List, take().start);
    if (at_symbol("}")) {
        take();
        close(node);
        return node;
    }
    const auto colon_at = [&](std::size_t ahead) { return at_symbol(":", ahead); };
    // The first entry decides between list and record: up to four words followed by a colon make a
    // record, so `{first name:"x"}` counts 2 words and finds the colon at 2. After that, a record
    // entry without a key is an error.
    std::size_t key_words = 0;
    while (peek(key_words).kind == Token::Kind::Word && key_words < 4)
        ++key_words;
    const bool record = key_words > 0 && colon_at(key_words);
    if (record)
        node.kind = Node::Kind::Record;
    while (true) {
        std::string label;
        if (record) {
            if (peek().kind != Token::Kind::Word)
                fail_expected("property");
            label = take().text;
            while (peek().kind == Token::Kind::Word)
                label += " " + take().text;
            expect_symbol(":");
        }
        // A trailing comma fails here, because `}` cannot start an expression. List items get an
        // empty label.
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
