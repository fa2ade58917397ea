/*
 * Runs a script by walking its tree of nodes. The run method registers handlers, globals,
 * properties and named script objects, then invokes the run handler or, without one, executes the
 * top-level statements. Statements report how they ended as a Flow, which blocks and loops pass up
 * or absorb, while values travel beside it in result_ and returned_. Variables live in a stack of
 * scopes over shared globals. Tell and considering blocks push onto stacks of their own, which
 * have to be unwound on errors as well as on normal exits.
 */
#include "evaluator.h"

#include "action_error.h"
#include "script_error.h"

#include <cmath>
#include <cstdlib>

namespace {

// Handler recursion is bounded by the stack it uses, as AppleScript's own stack overflow error.
constexpr std::ptrdiff_t kStackLimit = 3 * 1024 * 1024;

// Text counts as whole unless it contains a point or an exponent letter: "10" does, "2.5" and
// "1e3" do not. Whether the text is a number at all is not checked here.
bool whole_number(const Value &v)
{
    if (v.type() == Value::Type::Integer)
        return true;
    return v.type() == Value::Type::Text && v.string_value().find_first_of(".eE") == std::string::npos;
}

} // namespace

Evaluator::Evaluator(Actions &actions, std::ostream &log) : actions_(actions), log_(log)
{
    tids_ = Value::list({Value::text("")});
    // The stack needs this first entry because execute_considering copies the top one.
    considering_.emplace_back();
}

// Works in passes so that order in the source matters less: handlers and global names are known
// before a property is evaluated, and properties are set before any statement runs. handlers_
// keeps pointers into the tree, so the script node must outlive their use.
Value Evaluator::run(const Node &script, const std::vector<std::string> &arguments)
{
    // The address of a local marks the base of the stack for check_stack. It is set once, so a
    // later call keeps the first base.
    const char here = 0;
    if (!stack_base_)
        stack_base_ = &here;
    // This bottom scope holds the variables of the top level, where global_slot looks for them on
    // behalf of handlers.
    scopes_.emplace_back();
    for (const Node &statement : script.children) {
        if (statement.kind == Node::Kind::Handler)
            handlers_[statement.text] = &statement;
        else if (statement.kind == Node::Kind::Declare && statement.text == "global")
            script_globals_.insert(statement.names.begin(), statement.names.end());
    }
    // Goes in source order, so a property's value can use an earlier property or call a handler
    // defined further down.
    for (const Node &statement : script.children) {
        if (statement.kind == Node::Kind::Declare && statement.text == "property") {
            script_globals_.insert(statement.names.front());
            globals_[statement.names.front()] = evaluate(statement.children.front());
        } else if (statement.kind == Node::Kind::Script && !statement.text.empty()) {
            // A named script object is made when the script starts, like a property.
            script_globals_.insert(statement.text);
            declared_scripts_.insert(&statement);
            globals_[statement.text] = make_script(statement);
        }
    }
    const auto run_handler = handlers_.find("run");
    if (run_handler != handlers_.end()) {
        Value::Items argv;
        for (const std::string &a : arguments)
            argv.push_back(Value::text(a));
        Value::Items passed;
        // invoke requires an exact argument count, so the arguments are passed as a single list,
        // and just when the run handler declares a parameter.
        if (!run_handler->second->names.empty())
            passed.push_back(Value::list(std::move(argv)));
        return invoke(*run_handler->second, std::move(passed), *run_handler->second, Value());
    }
    if (execute_block(script) == Flow::Return)
        return returned_;
    return result_;
}

Evaluator::Flow Evaluator::execute_block(const Node &block)
{
    // The first statement that ends with Exit or Return skips the rest of the block; the caller
    // decides what that means.
    for (const Node &statement : block.children) {
        const Flow flow = execute(statement);
        if (flow != Flow::Normal)
            return flow;
    }
    return Flow::Normal;
}

Evaluator::Flow Evaluator::execute(const Node &statement)
{
    // Lets a caller bound the run (the fuzz target stops endless loops and recursion here).
    actions_.step();
    return at(statement, [&]() { return execute_statement(statement); });
}

Evaluator::Flow Evaluator::execute_statement(const Node &statement)
{
    switch (statement.kind) {
    case Node::Kind::Set:
        set_statement(statement);
        return Flow::Normal;
    case Node::Kind::Copy:
        // The source is the first child and the target the last. Set stores the evaluated value as
        // it is, while copy detaches it first, so later changes to the original don't show
        // through.
        result_ = evaluate(statement.children.front()).deep_copy();
        assign_to(statement.children.back(), result_);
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
    case Node::Kind::Try:
        return execute_try(statement);
    case Node::Kind::Considering:
        return execute_considering(statement);
    case Node::Kind::Passthrough:
        return execute_block(statement.children.back());
    case Node::Kind::Handler:
        return Flow::Normal;
    case Node::Kind::Script:
        // Scripts that run() has already made are skipped; making one again here would replace the
        // object and lose changes to it.
        if (!declared_scripts_.count(&statement)) {
            result_ = make_script(statement);
            if (!statement.text.empty())
                set_variable(statement.text, result_);
        }
        return Flow::Normal;
    case Node::Kind::Declare:
        declare(statement);
        return Flow::Normal;
    case Node::Kind::Exit:
        return Flow::Exit;
    case Node::Kind::Return:
        // A bare return stores an empty value, so that the value of an earlier return can't leak
        // through.
        returned_ = statement.children.empty() ? Value() : evaluate(statement.children.front());
        return Flow::Return;
    default:
        result_ = evaluate(statement);
        return Flow::Normal;
    }
}

// Handles `use`, `global` and `local`. Properties need nothing here because run() has set them.
void Evaluator::declare(const Node &statement)
{
    if (statement.text == "use") {
        if (statement.label == "script")
            throw ActionError("The script library “" + statement.raw + "” is not supported on this system.", -1708);
        if ((statement.label == "application" || statement.label == "app") && !statement.names.empty())
            set_variable(statement.names.front(), Value::application(statement.raw));
        return;
    }
    if (statement.text == "global") {
        for (const std::string &name : statement.names) {
            scopes_.back().globals.insert(name);
            // Locals are searched first, so a local of the same name would go on hiding the
            // global.
            scopes_.back().locals.erase(name);
        }
    } else if (statement.text == "local") {
        for (const std::string &name : statement.names)
            scopes_.back().globals.erase(name);
    }
}

// Finds existing storage for a name, or null, without creating any. Evaluating an expression can
// run handlers that change variables, so fetch the pointer again afterwards instead of keeping it.
Value *Evaluator::variable_slot(const std::string &name)
{
    Scope &scope = scopes_.back();
    const auto local = scope.locals.find(name);
    if (local != scope.locals.end())
        return &local->second;
    if (Value *property = script_property(name))
        return property;
    return is_global(name) ? global_slot(name) : nullptr;
}

// Returns null when neither place holds the name yet; set_variable then creates the entry in
// globals_.
Value *Evaluator::global_slot(const std::string &name)
{
    const auto global = globals_.find(name);
    if (global != globals_.end())
        return &global->second;
    // A variable the script sets at its top level is the global that a handler declares.
    if (scopes_.size() > 1) {
        const auto top = scopes_.front().locals.find(name);
        if (top != scopes_.front().locals.end())
            return &top->second;
    }
    return nullptr;
}

void Evaluator::set_statement(const Node &statement)
{
    const Node &target = statement.children.front();
    const Node &source = statement.children.back();
    // `set L to L & x` and `set s to s & x` grow the variable in place when nothing else shares
    // it, so building a list or a text item by item stays linear.
    const bool appends = target.kind == Node::Kind::Variable && source.kind == Node::Kind::Chain
        && source.names.size() == 1 && source.names.front() == "&"
        && source.children.front().kind == Node::Kind::Variable && source.children.front().text == target.text;
    // This is a first look to see whether the shortcut may apply. The slot is fetched again before
    // it is changed.
    const Value *before = appends ? variable_slot(target.text) : nullptr;
    if (before && before->is_text() && source.children.back().kind == Node::Kind::Variable
        && source.children.back().text == target.text) {
        // `set s to s & s` doubles without a third copy.
        Value *slot = variable_slot(target.text);
        result_ = Value();
        slot->append_text(slot->string_value());
        result_ = *slot;
        return;
    }
    if (before && (before->is_list() || before->is_text())) {
        // Evaluated before result_ is cleared, because the right-hand side may itself refer to the
        // result.
        const Value addition = evaluate(source.children.back());
        // After a previous append, result_ holds the same list as the variable. Without this
        // release the list would count as shared, and each append in a loop would take the slow
        // path below.
        result_ = Value();
        // The evaluation above may have called a handler that changed the variable, so its place
        // and type are checked afresh.
        Value *slot = variable_slot(target.text);
        if (slot && slot->is_list() && !slot->list_shared()) {
            Value::Items &items = slot->items_for_change();
            // A list on the right contributes its items, not itself: {1, 2} & {3, 4} ends with
            // four items.
            const Value::Items added = addition.is_list() ? addition.items() : addition.to_list();
            for (const Value &item : added)
                items.push_back(item.for_storing_in(*slot));
            result_ = *slot;
            return;
        }
        if (slot && slot->is_text() && !addition.is_list() && !addition.is_record()) {
            const std::string tail = at(source, [&]() { return addition.to_text(); });
            slot->append_text(tail);
            result_ = *slot;
            return;
        }
        // A shared list has to be left alone, or its other holders would see the new items. A new
        // value is built and assigned instead.
        const Value left = evaluate(source.children.front());
        result_ = at(source, [&]() { return concatenate(left, addition); });
        assign_to(target, result_);
        return;
    }
    result_ = evaluate(source);
    assign_to(target, result_);
}

// Children come as condition and block pairs, with an optional else block at the end. With five
// children, the conditions are 0 and 2 and the else is 4; with four, i ends at 4 and nothing is
// left to run.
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

// Runs one turn and sets stop on Exit or Return. Exit becomes Normal here, so it ends the
// innermost loop and no other, while Return goes on up to the handler.
Evaluator::Flow Evaluator::loop_body(const Node &body, bool &stop)
{
    // Every turn is a step, so that a loop with an empty body is bounded as well.
    actions_.step();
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
        // The count is evaluated once, before the first turn. It is rounded, by default with
        // halves going to the even number, so 2.5 gives 2 turns and 3.5 gives 4. Zero or less
        // gives none.
        const Value count_value = evaluate(count_node);
        const double count = at(count_node, [&]() { return std::nearbyint(count_value.to_number()); });
        for (double i = 0; i < count && !stop; ++i)
            flow = loop_body(body, stop);
        break;
    }
    case Node::Kind::RepeatWhile:
    case Node::Kind::RepeatUntil: {
        const bool wanted = statement.kind == Node::Kind::RepeatWhile;
        // The condition is tested before each turn, so the body may not run at all. An until loop
        // is the same loop waiting for the opposite answer.
        while (!stop && condition(statement.children.front()) == wanted)
            flow = loop_body(body, stop);
        break;
    }
    case Node::Kind::RepeatIn: {
        const Node &list_node = statement.children.front();
        const Value list = evaluate(list_node);
        // The items are copied before the first turn, so a body that adds to or shortens the list
        // doesn't change the number of turns. Text is walked character by character.
        const Value::Items items = list.is_text() ? elements_of("character", list)
                                                  : at(list_node, [&]() { return list.to_list(); });
        for (std::size_t i = 0; i < items.size(); ++i) {
            set_variable(statement.text, items[i]);
            // Records which list item the loop variable stands for. Text and converted values have
            // no such item, so they get no entry.
            if (list.is_list())
                references_[statement.text] = {list, i};
            flow = loop_body(body, stop);
            if (stop)
                break;
        }
        references_.erase(statement.text);
        break;
    }
    case Node::Kind::RepeatRange: {
        const Value from = evaluate(statement.children[0]);
        const Value to = evaluate(statement.children[1]);
        // Four children are from, to, by and body; with three there is no step, and it defaults to
        // 1.
        const Value by = statement.children.size() == 4 ? evaluate(statement.children[2]) : Value::integer(1);
        const double first = from.to_number();
        const double last = to.to_number();
        const double step = by.to_number();
        if (step == 0)
            throw ActionError("The “by” value of a repeat can’t be zero.", -1700);
        // The counter is an integer if all three values are whole; 1 to 3 by 0.5 counts in reals.
        const bool integers = whole_number(from) && whole_number(to) && whole_number(by);
        // 3 to 1 by -1 runs for 3, 2 and 1, while 3 to 1 with the default step runs no turns. The
        // count is kept in i, so a body that sets the loop variable doesn't affect it.
        for (double i = first; !stop && (step > 0 ? i <= last : i >= last); i += step) {
            set_variable(statement.text, integers ? Value::number(i) : Value::real(i));
            flow = loop_body(body, stop);
            // At 9007199254740992 (2 to the power 53), adding 1 gives the same double again, and
            // the loop test could hold forever.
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
    const Node &target_node = statement.children.front();
    Value target;
    // `tell me` pushes an empty target, which hides the enclosing one; `tell it` pushes the
    // innermost target again, if there is one.
    if (target_node.kind == Node::Kind::Me) {
        if (target_node.text == "it" && !targets_.empty())
            target = targets_.back();
    } else {
        target = evaluate(target_node);
        if (target.type() != Value::Type::Application && !target.is_list() && !target.is_record()
            && !target.script_object() && !target.app_object())
            throw ActionError("Can’t make " + target.source() + " into type application.", -1700);
    }
    // Pushed after the target was evaluated, so the target expression itself is still resolved
    // inside the enclosing tell. Both ways out below pop it again.
    targets_.push_back(target);
    try {
        const Flow flow = execute_block(statement.children.back());
        targets_.pop_back();
        return flow;
    } catch (...) {
        targets_.pop_back();
        throw;
    }
}

// Notes the depth of the three stacks on entry, so that the error block runs in the same
// surroundings as the try.
Evaluator::Flow Evaluator::execute_try(const Node &statement)
{
    const std::size_t targets = targets_.size();
    const std::size_t cases = considering_.size();
    const std::size_t scopes = scopes_.size();
    try {
        return execute_block(statement.children.front());
    } catch (const ScriptError &e) {
        // Passes on errors that are not execution errors and, when the statement names a number,
        // errors with a different one. A scope stack shorter than on entry means the scope of this
        // try is gone, so there is nothing to resume in.
        if (e.kind() != ScriptError::Kind::Execution || scopes_.size() < scopes
            || (statement.integer && e.number() != static_cast<int>(statement.number)))
            throw;
        targets_.resize(targets);
        considering_.resize(cases);
        scopes_.resize(scopes);
        // A try without an error block swallows the error and carries on after it.
        if (statement.children.size() < 2)
            return Flow::Normal;
        // names must hold four entries here; an empty one means the script gave no variable for
        // that detail.
        if (!statement.names[0].empty())
            set_variable(statement.names[0], Value::text(e.what()));
        if (!statement.names[1].empty())
            set_variable(statement.names[1], Value::integer(e.number()));
        if (!statement.names[2].empty())
            set_variable(statement.names[2], Value::missing());
        if (!statement.names[3].empty())
            set_variable(statement.names[3], Value::missing());
        return execute_block(statement.children[1]);
    }
}

Evaluator::Flow Evaluator::execute_considering(const Node &statement)
{
    // Starts from the enclosing options, so nested blocks add to one another and attributes not
    // mentioned keep their setting.
    TextConsidering how = considering_.back();
    for (const std::string &attribute : statement.names) {
        // Each attribute carries its sign in front: "+case" turns letter case on, and "-case"
        // turns it off. Unknown names change nothing.
        const bool on = attribute[0] == '+';
        const std::string name = attribute.substr(1);
        if (name == "case")
            how.letter_case = on;
        else if (name == "white space")
            how.white_space = on;
        else if (name == "punctuation")
            how.punctuation = on;
        else if (name == "hyphens")
            how.hyphens = on;
        else if (name == "diacriticals")
            how.diacriticals = on;
        else if (name == "numeric strings")
            how.numeric_strings = on;
    }
    considering_.push_back(how);
    try {
        const Flow flow = execute_block(statement.children.back());
        considering_.pop_back();
        return flow;
    } catch (...) {
        considering_.pop_back();
        throw;
    }
}

bool Evaluator::condition(const Node &node)
{
    const Value v = evaluate(node);
    return at(node, [&]() { return v.to_boolean(); });
}

// Tells whether the name is declared global, in this scope or for the whole script; it may have no
// value yet.
bool Evaluator::is_global(const std::string &name) const
{
    return scopes_.back().globals.count(name) || script_globals_.count(name);
}

// Resolves a name from the nearest meaning outwards: local, script property, global, then the
// words of the current tell target. A variable therefore hides an application term of the same
// name.
Value Evaluator::lookup(const Node &variable)
{
    const Scope &scope = scopes_.back();
    const auto local = scope.locals.find(variable.text);
    if (local != scope.locals.end())
        return local->second;
    if (const Value *property = script_property(variable.text))
        return *property;
    // Inside a handler, an undeclared name does not reach the top level's variables; at the top
    // level itself, globals_ is searched without a declaration.
    if (is_global(variable.text) || scopes_.size() == 1)
        if (const Value *global = global_slot(variable.text))
            return *global;
    if (variable.text.rfind("«", 0) == 0)
        throw ActionError("“" + variable.raw + "” is not supported on this system.", -1708);
    // In a tell to a record, its fields read like variables. A name that isn't a field falls
    // through to the checks below.
    if (!targets_.empty() && targets_.back().is_record())
        if (const Value *field = targets_.back().field(variable.text))
            return *field;
    if (!targets_.empty() && targets_.back().script_object())
        return property_of(variable.text, targets_.back(), variable);
    if (!current_target().empty()) {
        // The application's own words: its constants (`off`, `all`), objects and properties.
        if (is_enumeration_word(variable.text))
            return Value::constant(variable.text);
        const Value told = implied_container();
        const Value object = object_term(variable.text, told);
        if (!object.is_nothing())
            return object;
        if (const AppObject *o = told.app_object())
            return object_property(*o, variable.text);
        const Value extra = app_extra_property(current_target(), variable.text);
        if (!extra.is_nothing())
            return extra;
        // VLC's own words for skipping tracks.
        if (fold_case(current_target()) == "vlc" && (variable.text == "next" || variable.text == "previous")) {
            // Here reading a name has an effect: the skip is sent when the word is evaluated, and
            // the expression yields an empty value.
            actions_.media(current_target(), variable.text + " track");
            return Value();
        }
        unsupported_term(variable.raw);
    }
    throw ActionError("The variable " + variable.raw + " is not defined.", -2753);
}

// Writes where lookup would find the name: an existing local, then a script property, then a
// declared global. Any other name becomes a local of the current scope, which at the top level is
// where global_slot can find it for handlers.
void Evaluator::set_variable(const std::string &name, const Value &value)
{
    Scope &scope = scopes_.back();
    Value *property = scope.locals.count(name) ? nullptr : script_property(name);
    if (property)
        *property = value;
    else if (!scope.locals.count(name) && is_global(name)) {
        Value *global = global_slot(name);
        if (global)
            *global = value;
        else
            globals_[name] = value;
    } else
        scope.locals[name] = value;
}

// Compares the address of a local with the base taken in run(), so it measures real stack use
// whichever way the stack grows. The thread's stack must be larger than the limit for this to fire
// in time. The error is an execution error, so a script's own try can catch it.
void Evaluator::check_stack(const Node &node) const
{
    const char here = 0;
    if (std::abs(stack_base_ - &here) > kStackLimit)
        throw ScriptError(ScriptError::Kind::Execution, node.start, node.end, "Stack overflow.", -2706);
}

Value Evaluator::invoke(const Node &handler, Value::Items arguments, const Node &call, const Value &self)
{
    check_stack(call);
    const std::vector<std::string> &parameters = handler.names;
    // A pattern handler called with one list takes it apart: {1, 2} fills two parameters. The
    // explicit copy is needed because the list lives inside the arguments being replaced.
    if (handler.label == "pattern" && arguments.size() == 1 && arguments.front().is_list())
        arguments = Value::Items(arguments.front().items());
    if (arguments.size() != parameters.size()) {
        std::string names;
        for (std::size_t i = 0; i < parameters.size(); ++i)
            names += (i ? ", " : "") + parameters[i];
        throw ScriptError(ScriptError::Kind::Execution, call.start, call.end,
                          Value::list(arguments).source() + " doesn’t match the parameters {" + names + "} for "
                              + handler.raw + ".",
                          -1721);
    }
    Scope scope;
    for (std::size_t i = 0; i < parameters.size(); ++i)
        scope.locals[parameters[i]] = arguments[i];
    return run_body(handler.children.front(), std::move(scope), call, self);
}

// Runs a body in its own scope with no tell target, so it doesn't inherit the caller's. The
// considering options are not reset, so the caller's stay in force.
Value Evaluator::run_body(const Node &body, Scope scope, const Node &call, const Value &self)
{
    check_stack(call);
    scopes_.push_back(std::move(scope));
    const std::vector<Value> saved_targets = std::move(targets_);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly.
    targets_.clear();
    const Value saved_result = result_;
    const Value saved_me = me_;
    me_ = self;
    // A destructor does the restoring so that it also happens when the body throws, before an
    // enclosing try looks at the stacks.
    struct Restore {
        Evaluator &self;
        const std::vector<Value> &targets;
        const Value &me;
        ~Restore()
        {
            self.scopes_.pop_back();
            self.targets_ = targets;
            self.me_ = me;
        }
    } restore{*this, saved_targets, saved_me};
    result_ = Value();
    const Flow flow = execute_block(body);
    // Without a return, the value is that of the last statement to set result_. It has to be taken
    // before the caller's result is put back.
    const Value value = flow == Flow::Return ? returned_ : result_;
    result_ = saved_result;
    return value;
}

void Evaluator::assign_to(const Node &target, const Value &value)
{
    switch (target.kind) {
    case Node::Kind::Variable:
        // Inside a tell, the target gets the first chance to take the name as one of its own; if
        // it declines, the name is an ordinary variable.
        if (!current_target().empty() && assign_in_target(target.text, value))
            return;
        set_variable(target.text, value);
        return;
    case Node::Kind::List: {
        if (!value.is_list())
            throw ActionError("Can’t make " + value.source() + " into type list.", -1700);
        // Works from a copy of the items, so assigning to one target can't disturb the values
        // meant for the next, even if it changes the source list.
        const Value::Items items = value.items();
        // Surplus values are ignored. With too few, the earlier targets are already set when the
        // error comes: {a, b} from {1} sets a and then fails on item 2. Nested lists work through
        // the recursion.
        for (std::size_t i = 0; i < target.children.size(); ++i) {
            if (i >= items.size())
                throw ActionError("Can’t get item " + std::to_string(i + 1) + " of " + value.source() + ".", -1728);
            assign_to(target.children[i], items[i]);
        }
        return;
    }
    case Node::Kind::Element:
        assign_element(target, value);
        return;
    case Node::Kind::Property:
        assign_property(target, value);
        return;
    case Node::Kind::Result:
        result_ = value;
        return;
    default:
        throw ActionError("Can’t set " + std::string("that") + " to " + value.source() + ".", -10006);
    }
}
