#pragma once

#include "actions.h"
#include "node.h"
#include "value.h"

#include <map>
#include <ostream>
#include <string>
#include <vector>

// Runs a parsed script against an Actions implementation; throws ScriptError on failure.
class Evaluator {
public:
    Evaluator(Actions &actions, std::ostream &log);

    // Gives the script's result: the value of its last statement or of its `return`.
    Value run(const Node &script);

private:
    enum class Flow { Normal, Exit, Return };

    Flow execute_block(const Node &block);
    Flow execute(const Node &statement);
    Flow execute_statement(const Node &statement);
    Flow execute_if(const Node &statement);
    Flow execute_repeat(const Node &statement);
    Flow execute_tell(const Node &statement);
    Flow loop_body(const Node &body, bool &stop);

    Value evaluate(const Node &node);
    Value evaluate_node(const Node &node);
    Value evaluate_binary(const Node &node);
    Value evaluate_command(const Node &node);
    Value evaluate_property(const Node &node);
    Value evaluate_item(const Node &node);
    Value run_app_command(const Node &node);

    static Value arithmetic(const std::string &op, const Value &left, const Value &right);
    static Value compare(const std::string &op, const Value &left, const Value &right);
    static Value concatenate(const Value &left, const Value &right);
    static Value coerce(const Value &value, const std::string &type);
    static std::vector<std::string> modifiers(const Value &value);

    // Runs f, blaming `node` for a failing coercion or action inside it.
    template <typename F>
    auto at(const Node &node, F &&f) -> decltype(f());
    bool condition(const Node &node);
    std::vector<std::string> held_modifiers(const Node &command);

    std::string required_target(const std::string &command) const;
    void set_variable(const std::string &name, const Value &value);

    Actions &actions_;
    std::ostream &log_;
    std::map<std::string, Value> variables_;
    std::vector<std::string> targets_;
    Value result_;
    Value returned_;
};
