#pragma once

#include <string>
#include <utility>
#include <vector>

// A script value. Integers stay integers until an operation leaves their range, as in AppleScript.
class Value {
public:
    enum class Type { Nothing, Boolean, Integer, Real, Text, List, Record, Constant, Application };

    Value() = default;
    static Value boolean(bool b);
    static Value number(double n);  // an integer when whole and in range, else a real
    static Value integer(long long n);
    static Value real(double n);
    static Value text(std::string s);
    static Value list(std::vector<Value> items);
    static Value record(std::vector<std::pair<std::string, Value>> fields);
    static Value constant(std::string name);
    static Value application(std::string name);

    Type type() const { return type_; }
    bool is_nothing() const { return type_ == Type::Nothing; }
    bool is_number() const { return type_ == Type::Integer || type_ == Type::Real; }
    double number_value() const { return number_; }
    const std::string &string_value() const { return text_; }
    const std::vector<Value> &items() const { return items_; }
    const std::vector<std::pair<std::string, Value>> &fields() const { return fields_; }
    const Value *field(const std::string &name) const;

    // Coercions; each throws ActionError (-1700) when the value cannot become that class.
    double to_number() const;
    long long to_integer() const;
    std::string to_text() const;
    bool to_boolean() const;
    std::vector<Value> to_list() const;

    // How osascript prints a result: text bare, everything else in source form.
    std::string display() const;
    // Source form: text quoted, lists in braces.
    std::string source() const;

    bool equals(const Value &other) const;

    static constexpr long long kMaxInteger = 536870911;

private:
    [[noreturn]] void fail_coercion(const char *type_name) const;

    Type type_ = Type::Nothing;
    double number_ = 0;
    std::string text_;
    std::vector<Value> items_;
    std::vector<std::pair<std::string, Value>> fields_;
};
