/*
 * Evaluates expression nodes into values by walking the syntax tree. evaluate guards the stack and
 * hands the node to evaluate_node, which computes simple kinds itself and passes operators to
 * evaluate_chain; from there operate leads to arithmetic, concatenate or compare, and compare uses
 * contains for containment. Operand types steer the outcome, often the left one's, and coerce
 * performs explicit conversions. Comparisons read the last entry of considering_, which must
 * therefore not be empty. Kinds without a case of their own are executed as statements and yield
 * result_.
 */
#include "evaluator.h"

#include "action_error.h"
#include "date_text.h"
#include "script_error.h"
#include "utf8.h"

#include <algorithm>
#include <cmath>

namespace {

// Helps decide whether a result may be an integer, going by type and spelling and not by value:
// the text "3" qualifies, but the texts "3.0" and "3e2" and the real 3.0 don't.
bool whole_number(const Value &v)
{
    if (v.type() == Value::Type::Integer)
        return true;
    if (v.type() != Value::Type::Text)
        return false;
    return v.string_value().find_first_of(".eE") == std::string::npos;
}

// Rejects infinity and NaN alike, so 10 ^ 400 and (-8) ^ 0.5 both end in error -2702.
Value finite_real(double n)
{
    if (!std::isfinite(n))
        throw ActionError("The result of a numeric operation was too large.", -2702);
    return Value::real(n);
}

int month_number(const std::string &name)
{
    for (int m = 0; m < 12; ++m)
        if (fold_case(kMonthNames[m]) == fold_case(name))
            return m + 1;
    return 0;
}

int weekday_number(const std::string &name)
{
    for (int d = 0; d < 7; ++d)
        if (fold_case(kWeekdayNames[d]) == fold_case(name))
            return d + 1;
    return 0;
}

} // namespace

// Nested expressions must come back through here and not call evaluate_node directly, so that
// check_stack runs at each level and at is given the innermost node.
Value Evaluator::evaluate(const Node &node)
{
    check_stack(node);
    return at(node, [&]() { return evaluate_node(node); });
}

Value Evaluator::evaluate_node(const Node &node)
{
    switch (node.kind) {
    case Node::Kind::Number:
        return node.integer ? Value::integer(static_cast<long long>(node.number)) : Value::real(node.number);
    case Node::Kind::String:
        return Value::text(node.text);
    case Node::Kind::Boolean:
        return Value::boolean(node.number != 0);
    case Node::Kind::Constant:
        if (node.text == "missing value")
            return Value::missing();
        // VLC has no player state: its `playing` is a property telling whether it plays.
        if (node.text == "playing" && fold_case(current_target()) == "vlc")
            return app_extra_property(current_target(), node.text);
        return Value::constant(node.text);
    case Node::Kind::Result:
        return result_;
    case Node::Kind::Me:
        // `it` is the last entry of targets_ if that holds something. Otherwise it ends as the
        // script constant below, as does `me` without a script object.
        if (node.text == "it" && !targets_.empty() && !targets_.back().is_nothing())
            return targets_.back();
        if (node.text == "me" && me_.script_object())
            return me_;
        return Value::constant(node.text == "applescript" ? "AppleScript" : "«script»");
    case Node::Kind::List: {
        Value::Items items;
        items.reserve(node.children.size());
        for (const Node &child : node.children)
            items.push_back(evaluate(child));
        return Value::list(std::move(items));
    }
    case Node::Kind::Record: {
        Value::Fields fields;
        for (const Node &child : node.children) {
            Value v = evaluate(child);
            // A repeated label keeps its first place but takes the later value, so {a:1, b:2, a:3}
            // becomes {a:3, b:2}. All three value expressions still run, in order.
            const auto same = std::find_if(fields.begin(), fields.end(),
                                           [&](const auto &f) { return f.first == child.label; });
            if (same != fields.end())
                same->second = std::move(v);
            else
                fields.emplace_back(child.label, std::move(v));
        }
        return Value::record(std::move(fields));
    }
    case Node::Kind::Variable:
        return lookup(node);
    case Node::Kind::Application:
        if (node.label == "id")
            return Value::application(actions_.application_for_id(evaluate(node.children.front()).to_text()));
        return Value::application(evaluate(node.children.front()).to_text());
    case Node::Kind::Unary: {
        const Value operand = evaluate(node.children.front());
        if (node.text == "not")
            return Value::boolean(!operand.to_boolean());
        if (node.text == "+")
            return Value::number(operand.to_number());
        const double n = operand.to_number();
        // Negating the text "3" goes through Value::number, while the real 3.0 and the text "3.0"
        // give a real.
        return whole_number(operand) ? Value::number(-n) : Value::real(-n);
    }
    case Node::Kind::Coerce:
        return coerce(evaluate(node.children.front()), node.text);
    case Node::Kind::Chain:
        return evaluate_chain(node);
    case Node::Kind::Property:
        return evaluate_property(node);
    case Node::Kind::Element:
        return evaluate_element(node);
    case Node::Kind::Call:
        return call_handler(node);
    case Node::Kind::Command:
        return evaluate_command(node);
    case Node::Kind::Terminology:
        unsupported_term(node.raw);
    default:
        break;
    }
    execute_statement(node);
    return result_;
}

// ops[i] stands between operands[i] and operands[i + 1], so there must be one more operand than
// operators. Operators are applied in sequence with no precedence, so the tree must already have
// split different levels into nested chains.
Value Evaluator::evaluate_chain(const Node &node)
{
    const std::vector<Node> &operands = node.children;
    const std::vector<std::string> &ops = node.names;
    // Only the first operator is tested, so a chain that starts with ^ must hold nothing else.
    // Operands are evaluated from last to first; for 2 ^ 3 ^ 2, right goes 2, 9, 512.
    if (ops.front() == "^") {
        // Right to left: 2 ^ 3 ^ 2 is 2 ^ 9.
        Value right = evaluate(operands.back());
        for (std::size_t i = operands.size() - 1; i-- > 0;) {
            const Value left = evaluate(operands[i]);
            right = at(node, [&]() { return arithmetic("^", left, right); });
        }
        return right;
    }
    Value value = evaluate(operands.front());
    for (std::size_t i = 0; i < ops.size(); ++i) {
        const std::string &op = ops[i];
        if (op == "and" || op == "or") {
            const bool left = at(operands[i], [&]() { return value.to_boolean(); });
            // Returns from the whole chain, skipping the operands that follow. This needs `and`
            // and `or` to be kept in separate chains: `false and x or true` held in one chain
            // would give false.
            if ((op == "and" && !left) || (op == "or" && left))
                return Value::boolean(left);
            const Value right = evaluate(operands[i + 1]);
            value = Value::boolean(at(operands[i + 1], [&]() { return right.to_boolean(); }));
            continue;
        }
        const Value right = evaluate(operands[i + 1]);
        value = at(node, [&]() { return operate(op, value, right); });
    }
    return value;
}

// An operator not listed here goes to compare, which treats whatever it doesn't recognise as ≥, so
// a new operator needs its own branch before that.
Value Evaluator::operate(const std::string &op, const Value &left, const Value &right) const
{
    if (op == "&")
        return concatenate(left, right);
    if (op == "+" || op == "-" || op == "*" || op == "/" || op == "div" || op == "mod" || op == "^")
        return arithmetic(op, left, right);
    return compare(op, left, right);
}

// Dates come first because their numbers count seconds: date minus date gives a number of seconds,
// while date plus or minus a number gives another date. The operands may come in either order for
// +.
Value Evaluator::arithmetic(const std::string &op, const Value &left, const Value &right)
{
    if (left.type() == Value::Type::Date && (op == "+" || op == "-")) {
        if (op == "-" && right.type() == Value::Type::Date)
            return Value::number(left.number_value() - right.number_value());
        const double seconds = right.to_number();
        return Value::date(left.number_value() + (op == "+" ? seconds : -seconds));
    }
    if (right.type() == Value::Type::Date && op == "+")
        return Value::date(right.number_value() + left.to_number());
    // Constants are replaced by their numbers and the call repeated, so the rules below see
    // ordinary operands.
    if (left.type() == Value::Type::Constant || right.type() == Value::Type::Constant)
        return arithmetic(op, left.type() == Value::Type::Constant ? Value::number(left.to_number()) : left,
                          right.type() == Value::Type::Constant ? Value::number(right.to_number()) : right);
    const double a = left.to_number();
    const double b = right.to_number();
    const bool integers = whole_number(left) && whole_number(right) && std::nearbyint(a) == a
        && std::nearbyint(b) == b;
    if ((op == "/" || op == "div" || op == "mod") && b == 0)
        throw ActionError("Can’t divide " + left.source() + " by zero.", -2701);
    if (op == "/")
        return finite_real(a / b);
    if (op == "^")
        return finite_real(std::pow(a, b));
    // Truncates toward zero, for reals as well: -7 div 2 is -3 and 7.5 div 2 is 3. A quotient
    // beyond kMaxInteger is returned as a real instead of an integer.
    if (op == "div") {
        const double q = std::trunc(a / b);
        if (std::fabs(q) > static_cast<double>(Value::kMaxInteger))
            return Value::real(q);
        return Value::integer(static_cast<long long>(q));
    }
    double r = 0;
    if (op == "+")
        r = a + b;
    else if (op == "-")
        r = a - b;
    else if (op == "*")
        r = a * b;
    else
        r = std::fmod(a, b);
    // Whole operands give an integer while the result fits: 2 + 3 is 5, 2 + 3.0 is the real 5.0,
    // and a sum past kMaxInteger becomes real. For mod, fmod keeps the dividend's sign, so -7 mod
    // 3 is -1.
    if (integers && std::fabs(r) <= static_cast<double>(Value::kMaxInteger))
        return Value::integer(static_cast<long long>(r));
    return finite_real(r);
}

// The container's type picks the method: a run of items for lists, matching fields for records, a
// substring for the rest. how asks for a match at the start or the end, and other values accept
// one anywhere; records ignore it.
bool Evaluator::contains(const Value &container, const Value &part, const std::string &how) const
{
    const bool exact = considering_.back().letter_case;
    if (container.is_list()) {
        const Value::Items &items = container.items();
        // A part that isn't a list is treated as a list of one. Items must be adjacent: {1, 2, 3}
        // contains {2, 3} but not {1, 3}. To find a list that is itself an item, wrap it, as in
        // {{1, 2}}.
        const Value::Items wanted = part.is_list() ? part.items() : Value::Items{part};
        if (wanted.empty())
            return true;
        // matches_at does no bounds check of its own, and the unsigned subtraction for `ends`
        // would wrap, so both need this test first.
        if (wanted.size() > items.size())
            return false;
        const auto matches_at = [&](std::size_t from) {
            for (std::size_t k = 0; k < wanted.size(); ++k)
                if (!items[from + k].equals(wanted[k], exact))
                    return false;
            return true;
        };
        if (how == "starts")
            return matches_at(0);
        if (how == "ends")
            return matches_at(items.size() - wanted.size());
        for (std::size_t from = 0; from + wanted.size() <= items.size(); ++from)
            if (matches_at(from))
                return true;
        return false;
    }
    if (container.is_record()) {
        if (!part.is_record())
            part.fail_coercion("record");
        for (const auto &f : part.fields()) {
            const Value *mine = container.field(f.first);
            if (!mine || !mine->equals(f.second, exact))
                return false;
        }
        return true;
    }
    const std::string haystack = comparison_key(container.to_text(), considering_.back());
    const std::string needle = comparison_key(part.to_text(), considering_.back());
    if (how == "starts")
        return haystack.compare(0, needle.size(), needle) == 0;
    if (how == "ends")
        return haystack.size() >= needle.size()
            && haystack.compare(haystack.size() - needle.size(), needle.size(), needle) == 0;
    return haystack.find(needle) != std::string::npos;
}

Value Evaluator::compare(const std::string &op, const Value &left, const Value &right) const
{
    const bool exact = considering_.back().letter_case;
    // Two texts are compared under the full considering settings. When only one side is text,
    // equality goes to equals, which gets just the letter-case flag.
    if ((op == "=" || op == "≠") && left.is_text() && right.is_text()) {
        const bool same = compare_texts(left.string_value(), right.string_value(), considering_.back()) == 0;
        return Value::boolean(op == "=" ? same : !same);
    }
    if (op == "=")
        return Value::boolean(left.equals(right, exact));
    if (op == "≠")
        return Value::boolean(!left.equals(right, exact));
    const bool negated = op[0] == '!';
    const std::string how = negated ? op.substr(1) : op;
    if (how == "contains" || how == "starts" || how == "ends")
        return Value::boolean(contains(left, right, how) != negated);
    if (how == "in")
        return Value::boolean(contains(right, left, "contains") != negated);
    int order = 0;
    // The left operand sets the kind of ordering. A text makes the right side text, so "10" < 9
    // compares texts, while 10 < "9" compares numbers and is false. With a date on either side and
    // no text on the left, both must be dates.
    if (left.is_text()) {
        order = compare_texts(left.string_value(), right.to_text(), considering_.back());
    } else if (left.type() == Value::Type::Date || right.type() == Value::Type::Date) {
        if (left.type() != right.type())
            (left.type() == Value::Type::Date ? right : left).fail_coercion("date");
        order = left.number_value() < right.number_value() ? -1 : (left.number_value() > right.number_value() ? 1 : 0);
    } else {
        if (left.is_list() || left.is_record())
            throw ActionError("Can’t compare " + left.source() + " with " + right.source() + ".", -1726);
        const double a = left.to_number();
        const double b = right.to_number();
        order = a < b ? -1 : (a > b ? 1 : 0);
    }
    if (op == "<")
        return Value::boolean(order < 0);
    if (op == ">")
        return Value::boolean(order > 0);
    if (op == "≤")
        return Value::boolean(order <= 0);
    return Value::boolean(order >= 0);
}

// The left side decides: text & list gives text, with the list joined by the first delimiter,
// while list & text gives a list. With ", " as delimiter, "a" & {1, 2} is "a1, 2".
Value Evaluator::concatenate(const Value &left, const Value &right) const
{
    if (left.is_text()) {
        if (right.is_record())
            right.fail_coercion("text");
        Value joined = left;
        joined.append_text(right.to_text(first_delimiter()));
        return joined;
    }
    if (left.is_record() && right.is_record()) {
        // The left record wins on shared labels: {a:1} & {a:2, b:3} is {a:1, b:3}.
        Value::Fields fields = left.fields();
        for (const auto &f : right.fields())
            if (!left.field(f.first))
                fields.push_back(f);
        return Value::record(std::move(fields));
    }
    Value::Items items = left.to_list();
    const Value::Items tail = right.to_list();
    items.insert(items.end(), tail.begin(), tail.end());
    return Value::list(std::move(items));
}

// The special cases stand first because the general conversions further down would otherwise take
// them. A type name that matches no branch returns the value unchanged, without an error.
Value Evaluator::coerce(const Value &value, const std::string &type) const
{
    if (value.type() == Value::Type::Constant) {
        // Month and weekday names convert to their place in the name tables, counted from 1, and 0
        // means no match. Asking for real gives an integer here too.
        const int month = month_number(value.string_value());
        const int weekday = weekday_number(value.string_value());
        if ((month || weekday) && (type == "integer" || type == "number" || type == "real"))
            return Value::integer(month ? month : weekday);
        if ((month || weekday) && type == "text")
            return Value::text(value.string_value());
    }
    // true and false coerce to 1 and 0, and back; no other number is a boolean.
    if (type == "integer" && value.type() == Value::Type::Boolean)
        return Value::integer(value.to_boolean() ? 1 : 0);
    if (type == "boolean" && value.type() == Value::Type::Integer
        && (value.number_value() == 0 || value.number_value() == 1))
        return Value::boolean(value.number_value() == 1);
    if (type == "integer")
        return Value::integer(value.to_integer());
    if (type == "real")
        return Value::real(value.to_number());
    if (type == "number")
        return value.is_number() ? value : Value::number(value.to_number());
    if (type == "text") {
        if (value.type() == Value::Type::Date)
            return Value::text(full_date_text(value.number_value()));
        return Value::text(value.to_text(first_delimiter()));
    }
    if (type == "list")
        return Value::list(value.to_list());
    if (type == "boolean")
        return Value::boolean(value.to_boolean());
    if (type == "record") {
        if (!value.is_record())
            value.fail_coercion("record");
        return value;
    }
    if (type == "date") {
        if (value.type() == Value::Type::Date)
            return value;
        // Text that doesn't parse as a date drops through both tests to fail_coercion, the same
        // way as a value of an unsuitable type.
        if (value.is_text())
            if (const auto parsed = parse_date_text(value.string_value(), 0))
                return Value::date(*parsed);
        value.fail_coercion("date");
    }
    if (type == "alias" || type == "file") {
        if (value.type() == Value::Type::File)
            return value;
        return Value::file(value.to_text());
    }
    if (type == "class" || type == "constant") {
        if (value.type() == Value::Type::Constant)
            return value;
        value.fail_coercion(type);
    }
    return value;
}
