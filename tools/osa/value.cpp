#include "value.h"

#include "action_error.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

std::string lower(std::string s)
{
    for (char &c : s)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return s;
}

std::string significant(double x)
{
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.15g", x);
    std::string s = buffer;
    if (s.find('.') == std::string::npos)
        s += ".0";
    return s;
}

std::string format_real(double x)
{
    if (std::isnan(x))
        return "NaN";
    if (std::isinf(x))
        return x > 0 ? "1.0E+309" : "-1.0E+309";
    const double magnitude = std::fabs(x);
    if (magnitude == 0 || (magnitude >= 1e-3 && magnitude < 1e4))
        return significant(x);
    int exponent = static_cast<int>(std::floor(std::log10(magnitude)));
    double mantissa = x / std::pow(10.0, exponent);
    if (std::fabs(mantissa) >= 10) {
        mantissa /= 10;
        ++exponent;
    }
    return significant(mantissa) + (exponent < 0 ? "E-" : "E+") + std::to_string(std::abs(exponent));
}

std::string quote(const std::string &text)
{
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + "\"";
}

} // namespace

Value Value::boolean(bool b)
{
    Value v;
    v.type_ = Type::Boolean;
    v.number_ = b ? 1 : 0;
    return v;
}

Value Value::number(double n)
{
    if (std::nearbyint(n) == n && std::fabs(n) <= static_cast<double>(kMaxInteger))
        return integer(static_cast<long long>(n));
    return real(n);
}

Value Value::integer(long long n)
{
    if (n > kMaxInteger || n < -kMaxInteger)
        return real(static_cast<double>(n));
    Value v;
    v.type_ = Type::Integer;
    v.number_ = static_cast<double>(n);
    return v;
}

Value Value::real(double n)
{
    Value v;
    v.type_ = Type::Real;
    v.number_ = n;
    return v;
}

Value Value::text(std::string s)
{
    Value v;
    v.type_ = Type::Text;
    v.text_ = std::move(s);
    return v;
}

Value Value::list(std::vector<Value> items)
{
    Value v;
    v.type_ = Type::List;
    v.items_ = std::move(items);
    return v;
}

Value Value::record(std::vector<std::pair<std::string, Value>> fields)
{
    Value v;
    v.type_ = Type::Record;
    v.fields_ = std::move(fields);
    return v;
}

Value Value::constant(std::string name)
{
    Value v;
    v.type_ = Type::Constant;
    v.text_ = std::move(name);
    return v;
}

Value Value::application(std::string name)
{
    Value v;
    v.type_ = Type::Application;
    v.text_ = std::move(name);
    return v;
}

const Value *Value::field(const std::string &name) const
{
    for (const auto &f : fields_)
        if (f.first == name)
            return &f.second;
    return nullptr;
}

void Value::fail_coercion(const char *type_name) const
{
    throw ActionError("Can’t make " + source() + " into type " + type_name + ".", -1700);
}

double Value::to_number() const
{
    if (is_number())
        return number_;
    if (type_ == Type::Text) {
        const char *begin = text_.c_str();
        char *end = nullptr;
        errno = 0;
        const double n = std::strtod(begin, &end);
        while (end && (*end == ' ' || *end == '\t'))
            ++end;
        if (end != begin && end && *end == '\0' && errno == 0 && std::isfinite(n)
            && text_.find_first_not_of(" \t") != std::string::npos)
            return n;
    }
    if (type_ == Type::List && items_.size() == 1)
        return items_.front().to_number();
    fail_coercion("number");
}

long long Value::to_integer() const
{
    double n = 0;
    try {
        n = to_number();
    } catch (const ActionError &) {
        fail_coercion("integer");
    }
    const double rounded = std::nearbyint(n);
    if (std::fabs(rounded) > static_cast<double>(kMaxInteger))
        fail_coercion("integer");
    return static_cast<long long>(rounded);
}

std::string Value::to_text() const
{
    switch (type_) {
    case Type::Text:
    case Type::Constant:
        return text_;
    case Type::Integer:
        return std::to_string(static_cast<long long>(number_));
    case Type::Real:
        return format_real(number_);
    case Type::Boolean:
        return number_ != 0 ? "true" : "false";
    case Type::List: {
        std::string out;
        for (const Value &item : items_)
            out += item.to_text();
        return out;
    }
    case Type::Nothing:
    case Type::Record:
    case Type::Application:
        break;
    }
    fail_coercion("text");
}

bool Value::to_boolean() const
{
    if (type_ == Type::Boolean)
        return number_ != 0;
    if (type_ == Type::Text) {
        const std::string l = lower(text_);
        if (l == "true")
            return true;
        if (l == "false")
            return false;
    }
    if (type_ == Type::List && items_.size() == 1)
        return items_.front().to_boolean();
    fail_coercion("boolean");
}

std::vector<Value> Value::to_list() const
{
    if (type_ == Type::List)
        return items_;
    if (type_ == Type::Record) {
        std::vector<Value> values;
        for (const auto &f : fields_)
            values.push_back(f.second);
        return values;
    }
    return {*this};
}

std::string Value::display() const
{
    if (type_ == Type::Text)
        return text_;
    return source();
}

std::string Value::source() const
{
    switch (type_) {
    case Type::Nothing:
        return "missing value";
    case Type::Text:
        return quote(text_);
    case Type::Application:
        return "application " + quote(text_);
    case Type::List: {
        std::string out = "{";
        for (std::size_t i = 0; i < items_.size(); ++i)
            out += (i ? ", " : "") + items_[i].source();
        return out + "}";
    }
    case Type::Record: {
        std::string out = "{";
        for (std::size_t i = 0; i < fields_.size(); ++i)
            out += (i ? ", " : "") + fields_[i].first + ":" + fields_[i].second.source();
        return out + "}";
    }
    case Type::Boolean:
    case Type::Integer:
    case Type::Real:
    case Type::Constant:
        break;
    }
    return to_text();
}

bool Value::equals(const Value &other) const
{
    if (is_number() && other.is_number())
        return number_ == other.number_;
    if (type_ != other.type_)
        return false;
    switch (type_) {
    case Type::Nothing:
        return true;
    case Type::Boolean:
        return number_ == other.number_;
    case Type::Text:
    case Type::Application:
        return lower(text_) == lower(other.text_);
    case Type::Constant:
        return text_ == other.text_;
    case Type::List:
        if (items_.size() != other.items_.size())
            return false;
        for (std::size_t i = 0; i < items_.size(); ++i)
            if (!items_[i].equals(other.items_[i]))
                return false;
        return true;
    case Type::Record:
        if (fields_.size() != other.fields_.size())
            return false;
        for (const auto &f : fields_) {
            const Value *mine = other.field(f.first);
            if (!mine || !mine->equals(f.second))
                return false;
        }
        return true;
    case Type::Integer:
    case Type::Real:
        break;
    }
    return false;
}
