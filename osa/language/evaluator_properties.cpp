/*
 * Reads and assigns the properties a script names, such as "year of d" or "set end of L to 3".
 * evaluate_property settles the containers with special meaning and the told object, then hands
 * the evaluated value to property_of, which tries each kind of value in turn and throws if none
 * knows the name. assign_property takes a similar route for writing. Objects and applications are
 * passed on to object_term, object_property and their setters. The order of the tests matters
 * throughout, since an early match hides the later ones. Both directions share the text item
 * delimiters in tids_.
 */
#include "evaluator.h"

#include "action_error.h"
#include "date_text.h"
#include "script_object.h"
#include "text_elements.h"
#include "utf8.h"

#include <algorithm>

namespace {

// Text that is empty, starts with a slash or has no colon is returned as it is. "Disk:Users:me" is
// cut to ":Users:me" and becomes "/Users/me". posix_path_for applies the same rule to command
// arguments, so a change here probably belongs there too.
std::string posix_path_of(const std::string &path)
{
    if (path.empty() || path.front() == '/' || path.find(':') == std::string::npos)
        return path;
    // An HFS path: the disk name stands for the root.
    std::string out = path.substr(path.find(':'));
    std::replace(out.begin(), out.end(), ':', '/');
    return out;
}

// An empty Value means that the name is not a date property, which lets property_of carry on to
// its own error.
Value date_property(const std::string &name, double date)
{
    const DateParts p = date_parts(date);
    if (name == "year")
        return Value::integer(p.year);
    // Months count from 1 and are shifted to index the table, while the weekday is used as an
    // index directly.
    if (name == "month")
        return Value::constant(kMonthNames[p.month - 1]);
    if (name == "day")
        return Value::integer(p.day);
    if (name == "weekday")
        return Value::constant(kWeekdayNames[p.weekday]);
    if (name == "hours")
        return Value::integer(p.hours);
    if (name == "minutes")
        return Value::integer(p.minutes);
    if (name == "seconds")
        return Value::integer(p.seconds);
    // Seconds since midnight: 1:02:05 gives 3600 + 120 + 5 = 3725. The time branch in
    // assign_property does the reverse.
    if (name == "time")
        return Value::integer(p.hours * 3600 + p.minutes * 60 + p.seconds);
    if (name == "date string" || name == "long date string")
        return Value::text(date_string(date));
    if (name == "short date string")
        return Value::text(short_date_string(date));
    if (name == "time string")
        return Value::text(time_string(date));
    return Value();
}

} // namespace

Value Evaluator::text_item_delimiters() const { return tids_; }

// The list may be empty, as a script can set the delimiters to {}; the check avoids reading the
// front of an empty list.
std::string Evaluator::first_delimiter() const
{
    const Value::Items &items = tids_.items();
    return items.empty() ? "" : items.front().to_text();
}

Value Evaluator::evaluate_property(const Node &node)
{
    const std::string &name = node.text;
    // A property without a container refers to the told object. It is tried as an object term
    // first, because object_property would throw for a name such as "front window".
    if (node.children.empty()) {
        if (name == "text item delimiters")
            return tids_;
        const Value told = implied_container();
        if (!told.is_nothing()) {
            const Value object = object_term(name, told);
            if (!object.is_nothing())
                return object;
            if (const AppObject *o = told.app_object())
                return object_property(*o, name);
            return app_property(current_target(), name);
        }
        // Without a told object the bare name can only be a variable, hence the error for an
        // undefined one.
        throw ActionError("The variable " + name + " is not defined.", -2753);
    }
    const Node &container = node.children.front();
    if (container.kind == Node::Kind::Me) {
        if (name == "text item delimiters")
            return tids_;
        if (container.text == "applescript") {
            if (name == "version")
                return Value::text("2.7");
            if (name == "name")
                return Value::text("AppleScript");
            throw ActionError("Can’t get " + name + " of AppleScript.", -1728);
        }
        // "it" means the innermost target. With nothing told it falls through and is treated like
        // "my" below.
        if (container.text == "it" && !targets_.empty() && !targets_.back().is_nothing())
            return property_of(name, targets_.back(), node);
        if (container.text == "application")
            throw ActionError("“current application’s " + (node.raw.empty() ? name : node.raw)
                                  + "” (AppleScriptObjC) is not supported on this system.",
                              -1708);
        // "my x" is looked up as the variable x. The node is copied and its kind changed, so that
        // the parsed tree stays as it was for the next run of the same line.
        Node variable = node;
        variable.kind = Node::Kind::Variable;
        variable.raw = name;
        return lookup(variable);
    }
    // The track is not evaluated to a value first; track_property receives the node and the name
    // together.
    if (container.kind == Node::Kind::Property && (container.text == "current track" || container.text == "current item"))
        return track_property(container, name);
    // `output volume of (get volume settings)` reads the output only, not the microphone too.
    const Node *settings = &container;
    // Steps through nested "get" commands to what they wrap, so "output volume of (get volume
    // settings)" and the form without "get" are recognised alike.
    while (settings->kind == Node::Kind::Command && settings->text == "get" && !settings->children.empty())
        settings = &settings->children.front();
    if (settings->kind == Node::Kind::Command && settings->text == "volume settings") {
        if (name == "output volume" || name == "output muted") {
            const auto output = actions_.volume_settings();
            return name == "output volume" ? Value::integer(output.first) : Value::boolean(output.second);
        }
        if (name == "input volume")
            return Value::integer(actions_.input_volume());
    }
    // Process properties are tried before the container is evaluated; an empty result goes on to
    // the general path.
    if (in_system_events()) {
        Value v = process_property(container, name);
        if (!v.is_nothing())
            return v;
    }
    const Value of = evaluate(container);
    // `name of every process whose …` when there is none: still a list, of no names.
    if (of.is_list() && of.items().empty() && container.kind == Node::Kind::Element && !current_target().empty()
        && container.names.front() == "every")
        return of;
    // As with bare names, the object terms go first, since property_of would send the name to
    // methods that read plain properties.
    if (of.type() == Value::Type::Application || of.app_object()) {
        const Value object = object_term(name, of);
        if (!object.is_nothing())
            return object;
    }
    return property_of(name, of, node);
}

// Reads a property from a value that is already evaluated. Each block either returns or lets the
// name fall to the next, and a name nobody takes throws -1728.
Value Evaluator::property_of(const std::string &name, const Value &of, const Node &node)
{
    if (of.type() == Value::Type::Application)
        return app_property(of.string_value(), name);
    if (const AppObject *object = of.app_object())
        return object_property(*object, name);
    // `name of every process whose …`: the property of each object.
    if (of.is_list() && !of.items().empty() && name != "class" && name != "length" && name != "count"
        && std::all_of(of.items().begin(), of.items().end(), [](const Value &v) { return v.app_object() != nullptr; })) {
        Value::Items values;
        for (const Value &item : of.items())
            values.push_back(object_property(*item.app_object(), name));
        return Value::list(std::move(values));
    }
    // Fields come before the built-in names, so a record with its own field called length returns
    // that field and not the number of fields.
    if (of.is_record()) {
        if (const Value *field = of.field(name))
            return *field;
    }
    if (ScriptObject *object = of.script_object()) {
        // The lookup returns the script object that really holds the property, and its value is
        // then found by name. Parent and name are built-in answers, used only if no such property
        // exists.
        if (ScriptObject *owner = object->owner_of_property(name))
            for (const auto &field : owner->properties)
                if (field.first == name)
                    return field.second;
        if (name == "parent" && !object->parent.is_nothing())
            return object->parent;
        if (name == "name" && !object->name.empty())
            return Value::text(object->name);
    }
    if (name == "class")
        return Value::constant(of.class_name());
    if (name == "contents")
        return of;
    // Only text, records and lists have a length; for other kinds the name falls through to the
    // tests below.
    if (name == "length" || name == "count" || name == "number") {
        if (of.is_text())
            return Value::integer(static_cast<long long>(text_length(of.string_value())));
        if (of.is_record())
            return Value::integer(static_cast<long long>(of.fields().size()));
        if (of.is_list())
            return Value::integer(static_cast<long long>(of.items().size()));
    }
    // Works on a separate list and returns that. From {1, 2, 3} rest gives {2, 3} and reverse
    // gives {3, 2, 1}; an empty list can be reversed but has no rest.
    if (of.is_list() && (name == "rest" || name == "reverse")) {
        Value::Items items = of.items();
        if (name == "reverse") {
            std::reverse(items.begin(), items.end());
        } else {
            if (items.empty())
                throw ActionError("Can’t get rest of {}.", -1728);
            items.erase(items.begin());
        }
        return Value::list(std::move(items));
    }
    if (name == "quoted form" && (of.is_text() || of.is_number() || of.type() == Value::Type::File))
        return Value::text(shell_quoted(of.to_text()));
    if (name == "posix path" && (of.is_text() || of.type() == Value::Type::File))
        return Value::text(posix_path_of(of.string_value()));
    if (of.type() == Value::Type::File && name == "name") {
        std::string path = of.string_value();
        // Trailing slashes are removed so that a folder has a name too: "/Users/me/" gives "me".
        // The size test leaves "/" alone, whose name is then empty. Without a slash find_last_of
        // returns npos, and adding 1 wraps to 0, which keeps the whole string.
        while (path.size() > 1 && path.back() == '/')
            path.pop_back();
        return Value::text(path.substr(path.find_last_of('/') + 1));
    }
    if (name == "id" && of.is_text()) {
        // Decoding first makes the result count characters rather than UTF-8 bytes. "A" gives the
        // integer 65, "AB" the list {65, 66}, and empty text an empty list.
        const std::u32string s = utf8_decode(of.string_value());
        if (s.size() == 1)
            return Value::integer(static_cast<long long>(s.front()));
        Value::Items codes;
        for (char32_t c : s)
            codes.push_back(Value::integer(static_cast<long long>(c)));
        return Value::list(std::move(codes));
    }
    if (name == "text" && of.is_text())
        return of;
    if (of.type() == Value::Type::Date) {
        Value v = date_property(name, of.number_value());
        if (!v.is_nothing())
            return v;
    }
    // Inside a tell, a name asked of a constant is read from the told application; the constant
    // itself is not passed on.
    if (!current_target().empty() && of.type() == Value::Type::Constant)
        return app_property(current_target(), name);
    (void)node;
    throw ActionError("Can’t get " + name + " of " + of.source() + ".", -1728);
}

// Assigns a property, with the target still as a parsed node. That is needed because some cases
// must write back to the container's variable, not merely change an evaluated value.
void Evaluator::assign_property(const Node &target, const Value &value)
{
    const std::string &name = target.text;
    const auto set_delimiters = [&]() {
        // Both branches store a list of text values, so a single "," becomes {","}.
        // first_delimiter depends on tids_ being a list.
        if (value.is_list()) {
            Value::Items texts;
            for (const Value &item : value.items())
                texts.push_back(Value::text(item.to_text()));
            tids_ = Value::list(std::move(texts));
        } else {
            tids_ = Value::list({Value::text(value.to_text())});
        }
    };
    if (target.children.empty()) {
        if (name == "text item delimiters")
            return set_delimiters();
        if (name == "player position" && !current_target().empty())
            return actions_.set_player_position(current_target(), value.to_number());
        // A told object takes the assignment completely, since set_object_property throws for what
        // it cannot set. Only an application as target reaches the next test, where false leads to
        // the unsupported error.
        if (const AppObject *object = implied_container().app_object())
            return set_object_property(*object, name, value);
        if (!current_target().empty() && set_app_property(current_target(), name, value))
            return;
        if (!current_target().empty())
            unsupported_term("set " + name);
        throw ActionError("Can’t set " + name + " to " + value.source() + ".", -10006);
    }
    const Node &container = target.children.front();
    if (container.kind == Node::Kind::Me) {
        if (name == "text item delimiters")
            return set_delimiters();
        if (container.text == "it" && !current_target().empty())
            unsupported_term("set " + name);
        if (container.text == "applescript")
            throw ActionError("Can’t set " + name + " of AppleScript.", -10006);
        // A name that is not yet a local, a global or a script property is entered among the
        // script globals before it is set, so "set my x to 1" works for a new x.
        if (!scopes_.back().locals.count(name) && !is_global(name) && !script_property(name))
            script_globals_.insert(name);
        set_variable(name, value);
        return;
    }
    // The process is taken from the container without evaluating it. An unknown process or a false
    // value falls through to the general path.
    if (name == "frontmost" && in_system_events()) {
        const std::string process = process_name(container);
        if (!process.empty() && value.to_boolean())
            return actions_.set_frontmost(process);
    }
    if (name == "contents" && container.kind == Node::Kind::Variable) {
        const auto reference = references_.find(container.text);
        if (reference != references_.end()) {
            Value list = reference->second.first;
            Value::Items &items = list.items_for_change();
            // The reference remembers a list and a position counted from 0. The list may have
            // become shorter since then, so the position is checked; if it is out of range, only
            // the variable is set.
            if (reference->second.second < items.size())
                items[reference->second.second] = value.for_storing_in(list);
        }
        set_variable(container.text, value);
        return;
    }
    // Refused before the container is evaluated, so the process list is not fetched and no clause
    // is run for an assignment that cannot be made.
    if (in_system_events() && container.kind == Node::Kind::Element && !container.names.empty()
        && container.names.front() == "every")
        unsupported_term("set " + name + " of every " + container.text);
    Value of = evaluate(container);
    // Player position needs its own test because set_app_property does not know the name and would
    // return false.
    if (of.type() == Value::Type::Application && name == "player position")
        return actions_.set_player_position(of.string_value(), value.to_number());
    if (const AppObject *object = of.app_object())
        return set_object_property(*object, name, value);
    if (of.type() == Value::Type::Application && set_app_property(of.string_value(), name, value))
        return;
    if (of.type() == Value::Type::Application)
        unsupported_term("set " + name + " of " + of.source());
    if (ScriptObject *object = of.script_object()) {
        if (ScriptObject *owner = object->owner_of_property(name)) {
            for (auto &field : owner->properties) {
                if (field.first == name) {
                    field.second = value;
                    return;
                }
            }
        }
    }
    if (of.is_list() && (name == "end" || name == "beginning")) {
        // `set L's end to x`
        Value::Items &items = of.items_for_change();
        // The new item goes in at either edge: with {1, 2}, setting end to 3 gives {1, 2, 3} and
        // setting beginning to 0 gives {0, 1, 2}.
        items.insert(name == "end" ? items.end() : items.begin(), value.for_storing_in(of));
        return;
    }
    if (of.is_record()) {
        // Only a field that already exists is changed. An unknown name adds nothing and ends in
        // the -10006 error.
        for (auto &field : of.fields_for_change()) {
            if (field.first == name) {
                field.second = value.for_storing_in(of);
                return;
            }
        }
    }
    // The date is split into parts, one part is replaced, and the rebuilt date is assigned to the
    // container expression. Changing the evaluated value alone would leave the script's variable
    // as it was.
    if (of.type() == Value::Type::Date) {
        DateParts p = date_parts(of.number_value());
        bool known = true;
        // Conversion waits until a name has matched, so an unknown property gives the error about
        // setting it and not one about the value.
        const auto number = [&]() { return static_cast<int>(value.to_integer()); };
        if (name == "year") {
            p.year = number();
        } else if (name == "month") {
            // A month may be a constant such as March, which goes through coerce to get its
            // number, or a plain number.
            p.month = value.type() == Value::Type::Constant ? static_cast<int>(coerce(value, "integer").to_integer()) : number();
        } else if (name == "day") {
            p.day = number();
        } else if (name == "hours") {
            p.hours = number();
        } else if (name == "minutes") {
            p.minutes = number();
        } else if (name == "seconds") {
            p.seconds = number();
        } else if (name == "time") {
            const int t = number();
            // Splits seconds since midnight: 3725 gives 1 hour, 62 % 60 = 2 minutes and 5 seconds.
            p.hours = t / 3600;
            p.minutes = t / 60 % 60;
            p.seconds = t % 60;
        } else {
            known = false;
        }
        if (known) {
            assign_to(container, Value::date(date_from_parts(p)));
            return;
        }
    }
    throw ActionError("Can’t set " + name + " of " + of.source() + " to " + value.source() + ".", -10006);
}
