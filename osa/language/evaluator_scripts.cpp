/*
 * Builds script objects, routes handler calls and runs scripts held as objects or as text. Objects
 * keep pointers into the syntax tree instead of copies, so the tree has to outlive them.
 * call_handler picks a handler and the value that becomes its `me`, evaluates the arguments by
 * position or by label, and passes all of it to invoke. run_script takes the same way for an
 * object with a `run` handler, and starts a second evaluator for source text.
 */
#include "evaluator.h"

#include "action_error.h"
#include "parser.h"
#include "script_object.h"

#include <algorithm>

Value Evaluator::make_script(const Node &node)
{
    auto object = std::make_shared<ScriptObject>();
    object->name = node.raw;
    object->body = &node.children.front();
    for (const Node &statement : object->body->children) {
        if (statement.kind == Node::Kind::Handler) {
            // A later handler of the same name replaces the earlier one.
            object->handlers[statement.text] = &statement;
        } else if (statement.kind == Node::Kind::Declare && statement.text == "property") {
            Value initial = evaluate(statement.children.front());
            // `parent` is kept apart from the properties, as the link that parent_handler climbs.
            if (statement.names.front() == "parent")
                object->parent = std::move(initial);
            else
                object->properties.emplace_back(statement.names.front(), std::move(initial));
        } else if (statement.kind == Node::Kind::Script && !statement.text.empty()) {
            object->properties.emplace_back(statement.text, make_script(statement));
        }
    }
    return Value::script(std::move(object));
}

// The result points into the owner's own storage, so a write through it changes the property
// itself. It is null when `me` is no script object or no owner has the name.
Value *Evaluator::script_property(const std::string &name)
{
    ScriptObject *self = me_.script_object();
    ScriptObject *owner = self ? self->owner_of_property(name) : nullptr;
    if (!owner)
        return nullptr;
    for (auto &field : owner->properties)
        if (field.first == name)
            return &field.second;
    return nullptr;
}

Value Evaluator::call_handler(const Node &call)
{
    Value target;
    bool sent = false;
    Value::Items arguments;
    for (const Node &child : call.children) {
        if (child.label == "'s") {
            target = evaluate(child);
            sent = true;
        }
    }
    // A plain call inside a `tell` goes to the innermost target if that is a script object. A call
    // with names, such as "my" or "continue", skips this.
    if (!sent && call.names.empty() && !targets_.empty() && targets_.back().script_object()) {
        target = targets_.back();
        sent = true;
    }
    const Node *handler = nullptr;
    Value self;
    if (std::find(call.names.begin(), call.names.end(), "continue") != call.names.end()) {
        handler = parent_handler(call.text);
        self = me_;
        if (!handler)
            throw ActionError("«script» doesn’t understand the “" + call.raw + "” message.", -1708);
    } else if (sent && target.script_object()) {
        handler = target.script_object()->handler(call.text);
        self = target;
        if (!handler)
            throw ActionError(target.source() + " doesn’t understand the “" + call.raw + "” message.", -1708);
    } else if (sent && target.type() != Value::Type::Nothing
               && !(target.type() == Value::Type::Constant && target.string_value() == "«script»")) {
        throw ActionError("“" + target.source() + "’s " + call.raw + "” is not supported on this system.", -1708);
    }
    // Without a script object as target, the handlers of `me` come before those in handlers_,
    // which run with an empty self.
    if (!handler && me_.script_object()) {
        handler = me_.script_object()->handler(call.text);
        self = me_;
    }
    if (!handler) {
        const auto found = handlers_.find(call.text);
        if (found != handlers_.end()) {
            handler = found->second;
            self = Value();
        }
    }
    if (!handler) {
        if (!current_target().empty())
            unsupported_term(call.raw + "()");
        throw ActionError("«script» doesn’t understand the “" + call.raw + "” message.", -1708);
    }
    // Labeled arguments are evaluated in the order the handler declares them, positional ones in
    // the order of the call.
    if (!handler->labels.empty())
        return invoke(*handler, labeled_arguments(*handler, call), call, self);
    for (const Node &argument : call.children)
        if (argument.label != "'s")
            arguments.push_back(evaluate(argument));
    return invoke(*handler, std::move(arguments), call, self);
}

const Node *Evaluator::parent_handler(const std::string &name) const
{
    // `continue h()` passes over the object that holds the running `h` to its parent.
    ScriptObject *object = me_.script_object();
    // Stops at the first object that has the handler: if `me` lacks `h` and its parent B has it,
    // the search goes on from B's parent. The depth limit ends the walk when parents form a
    // circle.
    for (int depth = 0; object && depth < 100 && !object->handlers.count(name); ++depth)
        object = object->parent.script_object();
    ScriptObject *parent = object ? object->parent.script_object() : nullptr;
    return parent ? parent->handler(name) : nullptr;
}

Value::Items Evaluator::labeled_arguments(const Node &handler, const Node &call)
{
    Value::Items arguments;
    for (std::size_t i = 0; i < handler.labels.size(); ++i) {
        const Node *given = call.find(handler.labels[i]);
        // The direct parameter may come without a label, so the first unlabeled child stands in
        // for `of`.
        if (!given && handler.labels[i] == "of")
            given = call.find("");
        if (!given) {
            std::string label = handler.labels[i];
            // "given:" is six characters long, so "given:rounding" is reported as "given
            // rounding".
            if (label.rfind("given:", 0) == 0)
                label = "given " + label.substr(6);
            throw ActionError("The “" + label + "” parameter is missing for " + handler.raw + ".", -1721);
        }
        arguments.push_back(evaluate(*given));
    }
    return arguments;
}

Value Evaluator::run_script(const Node &command)
{
    const Value script = direct(command);
    Value::Items parameters;
    if (const Node *with = command.find("parameters"))
        parameters = evaluate(*with).to_list();
    if (ScriptObject *object = script.script_object()) {
        // A `run` handler that declares parameters gets them all as one list; one that declares
        // none gets nothing.
        if (const Node *run = object->handler("run"))
            return invoke(*run, run->names.empty() ? Value::Items() : Value::Items{Value::list(parameters)}, command,
                          script);
        return run_body(*object->body, Scope(), command, script);
    }
    const std::string source = script.to_text();
    std::vector<std::string> arguments;
    for (const Value &p : parameters)
        arguments.push_back(p.to_text());
    try {
        // The tree is stored in a member because handlers and script objects made by the run point
        // into it after `inner` is gone.
        loaded_scripts_.push_back(Parser::parse(source));
        Evaluator inner(actions_, log_);
        inner.stack_base_ = stack_base_;  // a script that runs itself still meets the stack limit
        return inner.run(loaded_scripts_.back(), arguments);
    } catch (const ScriptError &e) {
        // Only message and number are passed on; the positions in the error refer to the inner
        // source.
        throw ActionError(e.what(), e.number());
    }
}
