#pragma once

#include "action_error.h"
#include "actions.h"
#include "app_object.h"
#include "node.h"
#include "script_error.h"
#include "text_compare.h"
#include "value.h"

#include <deque>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

// Runs a parsed script against an Actions implementation; throws ScriptError on failure.
class Evaluator {
public:
    Evaluator(Actions &actions, std::ostream &log);

    // Gives the script's result: the value of its last statement or of its `return`. The
    // arguments go to an `on run` handler that takes them.
    Value run(const Node &script, const std::vector<std::string> &arguments = {});

private:
    enum class Flow { Normal, Exit, Return };

    struct Scope {
        std::map<std::string, Value> locals;
        std::set<std::string> globals;
    };

    // evaluator.cpp: statements, scopes and handlers
    Flow execute_block(const Node &block);
    Flow execute(const Node &statement);
    Flow execute_statement(const Node &statement);
    Flow execute_if(const Node &statement);
    Flow execute_repeat(const Node &statement);
    Flow execute_tell(const Node &statement);
    Flow execute_try(const Node &statement);
    Flow execute_considering(const Node &statement);
    Flow loop_body(const Node &body, bool &stop);
    void declare(const Node &statement);
    void check_stack(const Node &node) const;
    Value invoke(const Node &handler, Value::Items arguments, const Node &call, const Value &self);
    Value run_body(const Node &body, Scope scope, const Node &call, const Value &self);
    Value lookup(const Node &variable);
    Value *variable_slot(const std::string &name);
    Value *global_slot(const std::string &name);
    bool is_global(const std::string &name) const;
    void set_variable(const std::string &name, const Value &value);
    void set_statement(const Node &statement);
    void assign_to(const Node &target, const Value &value);

    // evaluator_scripts.cpp: handler calls, script objects and `run script`
    Value make_script(const Node &node);
    Value *script_property(const std::string &name);
    Value call_handler(const Node &call);
    const Node *parent_handler(const std::string &name) const;
    Value read_file(const Node &node);
    Value::Items labeled_arguments(const Node &handler, const Node &call);
    Value run_script(const Node &command);

    // evaluator_expressions.cpp: operators, comparisons, coercions
    Value evaluate(const Node &node);
    Value evaluate_node(const Node &node);
    Value evaluate_chain(const Node &node);
    Value operate(const std::string &op, const Value &left, const Value &right) const;
    Value compare(const std::string &op, const Value &left, const Value &right) const;
    bool contains(const Value &container, const Value &part, const std::string &how) const;
    Value coerce(const Value &value, const std::string &type) const;
    static Value arithmetic(const std::string &op, const Value &left, const Value &right);
    Value concatenate(const Value &left, const Value &right) const;
    bool condition(const Node &node);

    // evaluator_elements.cpp: items, characters, words, paragraphs and text items
    Value evaluate_element(const Node &node);
    Value::Items elements_of(const std::string &element_class, const Value &container) const;
    void assign_element(const Node &target, const Value &value);
    Value element_span(const Node &node, const Value &container, const Value::Items &elements);
    long long span_boundary(const Node &boundary, const Value &container, bool first);

    // evaluator_properties.cpp: `x of y` for records, texts, lists, dates and the script
    Value evaluate_property(const Node &node);
    Value property_of(const std::string &name, const Value &of, const Node &node);
    void assign_property(const Node &target, const Value &value);
    Value text_item_delimiters() const;
    std::string first_delimiter() const;

    // evaluator_commands.cpp: the language's own commands and the standard additions
    Value evaluate_command(const Node &node);
    Value standard_command(const Node &node, bool &handled);
    Value direct(const Node &node);
    std::string labeled_text(const Node &node, const char *label);

    // evaluator_desktop.cpp: everything that goes through Actions
    Value desktop_command(const Node &node, bool &handled);
    Value app_command(const Node &node);
    Value display_dialog(const Node &node);
    Value display_alert(const Node &node);
    Value choose_from_list(const Node &node);
    Value app_property(const std::string &app, const std::string &name);
    std::vector<std::string> held_modifiers(const Node &command);
    // System Events' processes: `process "X"` gives "X" (else ""), `every process` / `processes`.
    bool in_system_events() const;
    std::string process_name(const Node &element);
    bool is_every_process(const Node &n) const;
    // `name of every process`, `frontmost of process "X"`; nothing for any other property.
    Value process_property(const Node &process, const std::string &name);
    // `name of current track` and the like; `track` is the `current track` node.
    Value track_property(const Node &track, const std::string &name);
    Value track_value(const std::string &app, const std::string &name);
    // The keys of `key down` / `key up`: "command down" … for modifiers, else one character each.
    std::vector<std::string> toggled_keys(const Node &keys);
    std::string current_target() const;

    // evaluator_objects.cpp: processes, windows and the other objects of an application
    Value implied_container() const;  // the told application or object, else nothing
    Value object_element(const Node &node, const Value &container);  // nothing when not known here
    Value object_term(const std::string &name, const Value &container);  // `desktop`, `front window` …
    Value object_property(const AppObject &object, const std::string &name);
    void set_object_property(const AppObject &object, const std::string &name, const Value &value);
    Value app_extra_property(const std::string &app, const std::string &name);  // nothing when not known
    bool set_app_property(const std::string &app, const std::string &name, const Value &value);
    bool assign_in_target(const std::string &name, const Value &value);
    std::string posix_path_for(const Value &v) const;
    Value object_command(const Node &node, bool &handled);
    static bool is_enumeration_word(const std::string &word);
    [[noreturn]] void unsupported_term(const std::string &term) const;

    // Runs f, blaming `node` for a failing coercion or action inside it.
    template <typename F>
    auto at(const Node &node, F &&f) -> decltype(f())
    {
        try {
            return f();
        } catch (const ActionError &e) {
            throw ScriptError(ScriptError::Kind::Execution, node.start, node.end, e.what(), e.number());
        }
    }

    Actions &actions_;
    std::ostream &log_;
    std::map<std::string, const Node *> handlers_;
    std::map<std::string, Value> globals_;
    std::set<std::string> script_globals_;
    std::vector<Scope> scopes_;
    std::vector<Value> targets_;  // tell blocks: an application, another value, or nothing for the script
    std::map<std::string, std::pair<Value, std::size_t>> references_;  // `repeat with x in L`: x is item i of L
    std::vector<TextConsidering> considering_;
    Value me_;  // the script object whose handler is running; nothing for the script itself
    std::set<const Node *> declared_scripts_;  // made when the script starts, not where they stand
    std::deque<Node> loaded_scripts_;  // `run script` texts, kept while their objects may live
    Value tids_;
    Value result_;
    Value returned_;
    const char *stack_base_ = nullptr;
};
