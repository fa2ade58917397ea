#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

struct ScriptObject;
struct AppObject;

// A script value. Integers stay integers until an operation leaves their range, as in AppleScript.
// Lists and records are shared between the variables that were set to them, as in AppleScript:
// `set b to a` shares, `copy a to b` duplicates, and changing an item shows through every name.
class Value {
public:
    enum class Type { Nothing, Boolean, Integer, Real, Text, List, Record, Constant, Application, Date, File, Script, Object };

    using Items = std::vector<Value>;
    using Fields = std::vector<std::pair<std::string, Value>>;

    Value() = default;
    static Value boolean(bool b);
    static Value number(double n);  // an integer when whole and in range, else a real
    static Value integer(long long n);
    static Value real(double n);
    static Value text(std::string s);
    static Value list(Items items);
    static Value record(Fields fields);
    static Value constant(std::string name);
    static Value application(std::string name);
    static Value date(double seconds);   // seconds since the epoch, local time
    static Value file(std::string posix_path);
    static Value script(std::shared_ptr<ScriptObject> object);
    // An application's object, such as a process of System Events.
    static Value object(std::shared_ptr<const AppObject> object);
    static Value missing() { return constant("missing value"); }

    Type type() const { return type_; }
    bool is_nothing() const { return type_ == Type::Nothing; }
    bool is_number() const { return type_ == Type::Integer || type_ == Type::Real; }
    bool is_text() const { return type_ == Type::Text; }
    bool is_list() const { return type_ == Type::List; }
    bool is_record() const { return type_ == Type::Record; }
    bool is_constant(const char *name) const { return type_ == Type::Constant && text_ == name; }
    double number_value() const { return number_; }
    const std::string &string_value() const { return text_; }
    // A script object is shared like a list: every name for it sees its properties change.
    ScriptObject *script_object() const { return script_.get(); }
    const AppObject *app_object() const { return object_.get(); }
    const std::shared_ptr<const AppObject> &app_object_shared() const { return object_; }
    const Items &items() const;
    const Fields &fields() const;
    // The shared storage itself, for the commands that change a list or record in place.
    Items &items_for_change();
    Fields &fields_for_change();
    // Texts stop growing at kMaxText bytes with an out-of-memory failure, long before the
    // address space runs out and the system starts to thrash.
    void append_text(const std::string &tail);
    static constexpr std::size_t kMaxText = 256u * 1024 * 1024;
    bool list_shared() const { return list_ && list_.use_count() > 1; }
    const Value *field(const std::string &name) const;

    // A copy that shares nothing with this one (`copy`).
    Value deep_copy() const;
    // This value as it may be put into the list or record `container`: a copy when it holds
    // the container itself, since a list that contains itself could never be printed,
    // compared or freed.
    Value for_storing_in(const Value &container) const;

    // Coercions; each throws ActionError (-1700) when the value cannot become that class.
    double to_number() const;
    long long to_integer() const;
    std::string to_text() const;
    // Text for `as text`: lists are joined with the text item delimiter given.
    std::string to_text(const std::string &delimiter) const;
    bool to_boolean() const;
    Items to_list() const;
    // The class name `class of` gives.
    std::string class_name() const;

    // How osascript prints a result by default: human-readable.
    std::string display() const;
    // Source form (`-s s`): text quoted, lists in braces.
    std::string source() const;

    bool equals(const Value &other, bool consider_case = false) const;

    static constexpr long long kMaxInteger = 536870911;
    [[noreturn]] void fail_coercion(const std::string &type_name) const;

private:
    bool holds(const void *storage) const;

    Type type_ = Type::Nothing;
    double number_ = 0;
    std::string text_;
    std::shared_ptr<Items> list_;
    std::shared_ptr<Fields> record_;
    std::shared_ptr<ScriptObject> script_;
    std::shared_ptr<const AppObject> object_;
};

// Real numbers as AppleScript writes them: 12 significant digits, E notation outside 0.001 to 10000.
std::string format_real(double x);
// Lower-case for comparisons that ignore case (ASCII and Latin-1 letters).
std::string fold_case(const std::string &text);
