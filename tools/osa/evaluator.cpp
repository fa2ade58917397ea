#include "evaluator.h"

#include "action_error.h"
#include "script_error.h"
#include "utf8.h"

#include <algorithm>
#include <cmath>

namespace {

std::string lower(std::string s)
{
    for (char &c : s)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return s;
}

bool whole_number(const Value &v)
{
    if (v.type() == Value::Type::Integer)
        return true;
    if (v.type() != Value::Type::Text)
        return false;
    const std::string &t = v.string_value();
    return t.find_first_of(".eE") == std::string::npos;
}

Value finite_real(double n)
{
    if (!std::isfinite(n))
        throw ActionError("The result of a numeric operation was too large.", -2702);
    return Value::real(n);
}

int percent(double n) { return static_cast<int>(std::clamp(std::nearbyint(n), 0.0, 100.0)); }

// Commands that a media application understands through its player interface.
bool is_media_command(const std::string &name)
{
    return name == "playpause" || name == "play" || name == "pause" || name == "stop" || name == "next track"
        || name == "previous track";
}

} // namespace

Evaluator::Evaluator(Actions &actions, std::ostream &log) : actions_(actions), log_(log) {}

template <typename F>
auto Evaluator::at(const Node &node, F &&f) -> decltype(f())
{
    try {
        return f();
    } catch (const ActionError &e) {
        throw ScriptError(ScriptError::Kind::Execution, node.start, node.end, e.what(), e.number());
    }
}

bool Evaluator::condition(const Node &node)
{
    const Value v = evaluate(node);
    return at(node, [&]() { return v.to_boolean(); });
}

std::vector<std::string> Evaluator::held_modifiers(const Node &command)
{
    const Node *using_node = command.find("using");
    if (!using_node)
        return {};
    const Value v = evaluate(*using_node);
    return at(*using_node, [&]() { return modifiers(v); });
}

Value Evaluator::run(const Node &script)
{
    if (execute_block(script) == Flow::Return)
        return returned_;
    return result_;
}

Evaluator::Flow Evaluator::execute_block(const Node &block)
{
    for (const Node &statement : block.children) {
        const Flow flow = execute(statement);
        if (flow != Flow::Normal)
            return flow;
    }
    return Flow::Normal;
}

Evaluator::Flow Evaluator::execute(const Node &statement)
{
    try {
        return execute_statement(statement);
    } catch (const ActionError &e) {
        throw ScriptError(ScriptError::Kind::Execution, statement.start, statement.end, e.what(), e.number());
    }
}

Evaluator::Flow Evaluator::execute_statement(const Node &statement)
{
    switch (statement.kind) {
    case Node::Kind::Set:
    case Node::Kind::Copy:
        result_ = evaluate(statement.children.front());
        set_variable(statement.text, result_);
        return Flow::Normal;
    case Node::Kind::If:
        return execute_if(statement);
    case Node::Kind::RepeatForever:
    case Node::Kind::RepeatTimes:
    case Node::Kind::RepeatWhile:
    case Node::Kind::RepeatUntil:
    case Node::Kind::RepeatRange:
    case Node::Kind::RepeatIn:
        return execute_repeat(statement);
    case Node::Kind::Tell:
        return execute_tell(statement);
    case Node::Kind::Exit:
        return Flow::Exit;
    case Node::Kind::Return:
        returned_ = statement.children.empty() ? Value() : evaluate(statement.children.front());
        return Flow::Return;
    default:
        result_ = evaluate(statement);
        return Flow::Normal;
    }
}

Evaluator::Flow Evaluator::execute_if(const Node &statement)
{
    const auto &c = statement.children;
    std::size_t i = 0;
    for (; i + 1 < c.size(); i += 2) {
        if (condition(c[i]))
            return execute_block(c[i + 1]);
    }
    if (i < c.size())
        return execute_block(c[i]);
    return Flow::Normal;
}

Evaluator::Flow Evaluator::loop_body(const Node &body, bool &stop)
{
    const Flow flow = execute_block(body);
    stop = flow != Flow::Normal;
    return flow == Flow::Exit ? Flow::Normal : flow;
}

Evaluator::Flow Evaluator::execute_repeat(const Node &statement)
{
    const Node &body = statement.children.back();
    bool stop = false;
    Flow flow = Flow::Normal;
    switch (statement.kind) {
    case Node::Kind::RepeatForever:
        while (!stop)
            flow = loop_body(body, stop);
        break;
    case Node::Kind::RepeatTimes: {
        const Node &count_node = statement.children.front();
        const Value count_value = evaluate(count_node);
        const long long count = at(count_node, [&]() { return count_value.to_integer(); });
        for (long long i = 0; i < count && !stop; ++i)
            flow = loop_body(body, stop);
        break;
    }
    case Node::Kind::RepeatWhile:
    case Node::Kind::RepeatUntil: {
        const bool wanted = statement.kind == Node::Kind::RepeatWhile;
        while (!stop && condition(statement.children.front()) == wanted)
            flow = loop_body(body, stop);
        break;
    }
    case Node::Kind::RepeatIn:
        for (const Value &item : evaluate(statement.children.front()).to_list()) {
            set_variable(statement.text, item);
            flow = loop_body(body, stop);
            if (stop)
                break;
        }
        break;
    case Node::Kind::RepeatRange: {
        const Value from = evaluate(statement.children[0]);
        const Value to = evaluate(statement.children[1]);
        const Value by = statement.children.size() == 4 ? evaluate(statement.children[2]) : Value::integer(1);
        const double first = from.to_number();
        const double last = to.to_number();
        const double step = by.to_number();
        if (step == 0)
            throw ActionError("The “by” value of a repeat can’t be zero.", -1700);
        const bool integers = whole_number(from) && whole_number(to) && whole_number(by);
        for (double i = first; !stop && (step > 0 ? i <= last : i >= last); i += step) {
            set_variable(statement.text, integers ? Value::number(i) : Value::real(i));
            flow = loop_body(body, stop);
            if (i + step == i)
                break;  // the step is lost in the size of i: no further value to count to
        }
        break;
    }
    default:
        break;
    }
    return flow;
}

Evaluator::Flow Evaluator::execute_tell(const Node &statement)
{
    const Value target = evaluate(statement.children.front());
    if (target.type() != Value::Type::Application)
        throw ActionError("Can’t make " + target.source() + " into type application.", -1700);
    targets_.push_back(target.string_value());
    try {
        const Flow flow = execute_block(statement.children.back());
        targets_.pop_back();
        return flow;
    } catch (...) {
        targets_.pop_back();
        throw;
    }
}

void Evaluator::set_variable(const std::string &name, const Value &value) { variables_[name] = value; }

Value Evaluator::evaluate(const Node &node)
{
    try {
        return evaluate_node(node);
    } catch (const ActionError &e) {
        throw ScriptError(ScriptError::Kind::Execution, node.start, node.end, e.what(), e.number());
    }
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
        return Value::constant(node.text);
    case Node::Kind::Result:
        return result_;
    case Node::Kind::List: {
        std::vector<Value> items;
        for (const Node &child : node.children)
            items.push_back(evaluate(child));
        return Value::list(std::move(items));
    }
    case Node::Kind::Record: {
        std::vector<std::pair<std::string, Value>> fields;
        for (const Node &child : node.children)
            fields.emplace_back(child.label, evaluate(child));
        return Value::record(std::move(fields));
    }
    case Node::Kind::Variable: {
        const auto found = variables_.find(node.text);
        if (found == variables_.end())
            throw ActionError("The variable " + node.raw + " is not defined.", -2753);
        return found->second;
    }
    case Node::Kind::Application:
        return Value::application(evaluate(node.children.front()).to_text());
    case Node::Kind::Unary: {
        const Value operand = evaluate(node.children.front());
        if (node.text == "not")
            return Value::boolean(!operand.to_boolean());
        if (node.text == "+")
            return Value::number(operand.to_number());
        const double n = operand.to_number();
        return whole_number(operand) ? Value::number(-n) : Value::real(-n);
    }
    case Node::Kind::Coerce:
        return coerce(evaluate(node.children.front()), node.text);
    case Node::Kind::Binary:
        return evaluate_binary(node);
    case Node::Kind::Property:
        return evaluate_property(node);
    case Node::Kind::Item:
        return evaluate_item(node);
    case Node::Kind::Command:
        return evaluate_command(node);
    default:
        break;
    }
    execute_statement(node);
    return result_;
}

Value Evaluator::evaluate_binary(const Node &node)
{
    const std::string &op = node.text;
    if (op == "and" || op == "or") {
        const bool left = evaluate(node.children[0]).to_boolean();
        if (op == "and" && !left)
            return Value::boolean(false);
        if (op == "or" && left)
            return Value::boolean(true);
        return Value::boolean(evaluate(node.children[1]).to_boolean());
    }
    const Value left = evaluate(node.children[0]);
    const Value right = evaluate(node.children[1]);
    if (op == "&")
        return concatenate(left, right);
    if (op == "+" || op == "-" || op == "*" || op == "/" || op == "div" || op == "mod" || op == "^")
        return arithmetic(op, left, right);
    return compare(op, left, right);
}

Value Evaluator::arithmetic(const std::string &op, const Value &left, const Value &right)
{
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
    if (integers && std::fabs(r) <= static_cast<double>(Value::kMaxInteger))
        return Value::integer(static_cast<long long>(r));
    return finite_real(r);
}

Value Evaluator::compare(const std::string &op, const Value &left, const Value &right)
{
    if (op == "=")
        return Value::boolean(left.equals(right));
    if (op == "≠")
        return Value::boolean(!left.equals(right));
    if (op == "contains" || op == "!contains" || op == "in" || op == "!in" || op == "starts" || op == "ends") {
        const bool swapped = op == "in" || op == "!in";
        const Value &container = swapped ? right : left;
        const Value &part = swapped ? left : right;
        bool found = false;
        if (container.type() == Value::Type::List) {
            const std::vector<Value> &items = container.items();
            const Value *needle = part.type() == Value::Type::List && part.items().size() == 1
                ? &part.items().front() : &part;
            if (op == "starts")
                found = !items.empty() && items.front().equals(*needle);
            else if (op == "ends")
                found = !items.empty() && items.back().equals(*needle);
            else
                found = std::any_of(items.begin(), items.end(), [&](const Value &v) { return v.equals(*needle); });
        } else {
            const std::string haystack = lower(container.to_text());
            const std::string wanted = lower(part.to_text());
            if (op == "starts")
                found = haystack.compare(0, wanted.size(), wanted) == 0;
            else if (op == "ends")
                found = haystack.size() >= wanted.size()
                    && haystack.compare(haystack.size() - wanted.size(), wanted.size(), wanted) == 0;
            else
                found = haystack.find(wanted) != std::string::npos;
        }
        return Value::boolean(op[0] == '!' ? !found : found);
    }
    int order = 0;
    if (left.type() == Value::Type::Text) {
        const int c = lower(left.string_value()).compare(lower(right.to_text()));
        order = c < 0 ? -1 : (c > 0 ? 1 : 0);
    } else {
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

Value Evaluator::concatenate(const Value &left, const Value &right)
{
    if (left.type() == Value::Type::Text)
        return Value::text(left.string_value() + right.to_text());
    if (left.type() == Value::Type::Record && right.type() == Value::Type::Record) {
        auto fields = left.fields();
        for (const auto &f : right.fields())
            if (!left.field(f.first))
                fields.push_back(f);
        return Value::record(std::move(fields));
    }
    std::vector<Value> items = left.to_list();
    for (const Value &item : right.to_list())
        items.push_back(item);
    return Value::list(std::move(items));
}

Value Evaluator::coerce(const Value &value, const std::string &type)
{
    if (type == "integer")
        return Value::integer(value.to_integer());
    if (type == "real")
        return Value::real(value.to_number());
    if (type == "number")
        return value.is_number() ? value : Value::number(value.to_number());
    if (type == "text")
        return Value::text(value.to_text());
    if (type == "list")
        return Value::list(value.to_list());
    return Value::boolean(value.to_boolean());
}

Value Evaluator::evaluate_property(const Node &node)
{
    const Value of = evaluate(node.children.front());
    if (node.text == "length") {
        if (of.type() == Value::Type::Text)
            return Value::integer(static_cast<long long>(utf8_decode(of.string_value()).size()));
        if (of.type() == Value::Type::Record)
            return Value::integer(static_cast<long long>(of.fields().size()));
        return Value::integer(static_cast<long long>(of.to_list().size()));
    }
    if (of.type() == Value::Type::Record)
        if (const Value *field = of.field(node.text))
            return *field;
    throw ActionError("Can’t get " + node.text + " of " + of.source() + ".", -1728);
}

Value Evaluator::evaluate_item(const Node &node)
{
    const Value index = evaluate(node.children[0]);
    const Value of = evaluate(node.children[1]);
    const long long i = index.to_integer();
    std::vector<Value> items;
    if (of.type() == Value::Type::Text) {
        for (char32_t c : utf8_decode(of.string_value()))
            items.push_back(Value::text(utf8_encode(c)));
    } else {
        items = of.to_list();
    }
    const long long count = static_cast<long long>(items.size());
    const long long position = i < 0 ? count + i : i - 1;
    if (i == 0 || position < 0 || position >= count)
        throw ActionError("Can’t get item " + std::to_string(i) + " of " + of.source() + ".", -1728);
    return items[static_cast<std::size_t>(position)];
}

std::vector<std::string> Evaluator::modifiers(const Value &value)
{
    std::vector<std::string> names;
    for (const Value &item : value.to_list()) {
        if (item.type() != Value::Type::Constant)
            throw ActionError("Can’t make " + item.source() + " into type constant.", -1700);
        names.push_back(item.string_value());
    }
    return names;
}

std::string Evaluator::required_target(const std::string &command) const
{
    if (targets_.empty())
        throw ActionError("script doesn’t understand the “" + command + "” message.", -1708);
    return targets_.back();
}

Value Evaluator::run_app_command(const Node &node)
{
    const std::string &name = node.text;
    if (name == "activate" || name == "quit" || name == "launch") {
        std::string app;
        if (!node.children.empty()) {
            const Value target = evaluate(node.children.front());
            if (target.type() != Value::Type::Application)
                throw ActionError("Can’t make " + target.source() + " into type application.", -1700);
            app = target.string_value();
        } else if (!targets_.empty()) {
            app = targets_.back();
        }
        if (app.empty())
            return Value();
        if (name == "quit")
            actions_.quit(app);
        else
            actions_.activate(app);
        return Value();
    }
    const std::string app = required_target(name);
    const std::string lowered = lower(app);
    if (name == "empty trash" || name == "key code" || name == "keystroke") {
        const bool understood = name == "empty trash" ? lowered == "finder" : lowered == "system events";
        if (!understood)
            throw ActionError(app + " got an error: " + app + " doesn’t understand the “" + name + "” message.",
                              -1708);
    }
    if (name == "empty trash") {
        actions_.empty_trash();
    } else if (name == "key code") {
        const Value codes = evaluate(node.children.front());
        const std::vector<std::string> held = held_modifiers(node);
        for (const Value &code : codes.to_list())
            actions_.key_code(static_cast<int>(code.to_integer()), held);
    } else if (name == "keystroke") {
        const std::string text = evaluate(node.children.front()).to_text();
        const std::vector<std::string> held = held_modifiers(node);
        actions_.keystroke(text, held);
    } else if (name == "set sound volume") {
        actions_.set_sound_volume(app, percent(evaluate(node.children.front()).to_number()));
    } else if (name == "sound volume") {
        return Value::integer(actions_.sound_volume(app));
    } else {
        actions_.media(app, name);
    }
    return Value();
}

Value Evaluator::evaluate_command(const Node &node)
{
    const std::string &name = node.text;
    const auto direct = [&]() { return evaluate(node.children.front()); };
    const auto labeled_text = [&](const char *label) {
        const Node *child = node.find(label);
        return child ? evaluate(*child).to_text() : std::string();
    };
    if (name == "get")
        return direct();
    if (name == "log") {
        log_ << direct().display() << '\n';
        return Value();
    }
    if (name == "delay") {
        actions_.delay(node.children.empty() ? 0 : std::max(0.0, direct().to_number()));
        return Value();
    }
    if (name == "beep") {
        actions_.beep(node.children.empty() ? 1 : static_cast<int>(std::clamp(direct().to_integer(), 0LL, 100LL)));
        return Value();
    }
    if (name == "say") {
        actions_.say(direct().to_text());
        return Value();
    }
    if (name == "display notification") {
        const std::string text = direct().to_text();
        actions_.notify(text, labeled_text("title"), labeled_text("subtitle"));
        return Value();
    }
    if (name == "do shell script")
        return Value::text(actions_.shell(direct().to_text()));
    if (name == "open location") {
        actions_.open_location(direct().to_text());
        return Value();
    }
    if (name == "set volume") {
        for (const Node &parameter : node.children) {
            const Value v = evaluate(parameter);
            if (parameter.label == "output volume")
                actions_.set_output_volume(at(parameter, [&]() { return percent(v.to_number()); }));
            else
                actions_.set_output_muted(at(parameter, [&]() { return v.to_boolean(); }));
        }
        return Value();
    }
    if (name == "volume settings") {
        const auto settings = actions_.volume_settings();
        return Value::record({{"output volume", Value::integer(settings.first)},
                              {"output muted", Value::boolean(settings.second)}});
    }
    if (name == "error") {
        const std::string message = node.children.empty() || !node.children.front().label.empty()
            ? "An error has occurred." : direct().to_text();
        const Node *number = node.find("number");
        throw ActionError(message, number ? static_cast<int>(evaluate(*number).to_integer()) : -2700);
    }
    if (is_media_command(name) || name == "activate" || name == "quit" || name == "launch"
        || name == "empty trash" || name == "key code" || name == "keystroke" || name == "set sound volume"
        || name == "sound volume")
        return run_app_command(node);
    throw ActionError("script doesn’t understand the “" + name + "” message.", -1708);
}
