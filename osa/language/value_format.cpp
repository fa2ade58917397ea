/*
 * Turns values into text in three forms. to_text is the coercion and throws for kinds without a
 * text; display is for people and source is written like script code. display hands the kinds it
 * does not treat itself to source, which in turn uses to_text for booleans, numbers and constants.
 * Lists and records go through join, which calls display or source again for each item, so nested
 * values keep the chosen form.
 */
#include "value.h"

#include "app_object.h"
#include "date_text.h"
#include "script_object.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// Twelve digits hide binary rounding noise: 0.1 + 0.2 gives "0.3". The added ".0" keeps a whole
// real apart from an integer, so 3 gives "3.0".
std::string significant(double x)
{
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.12g", x);
    std::string s = buffer;
    if (s.find('.') == std::string::npos && s.find('e') == std::string::npos)
        s += ".0";
    return s;
}

// Escapes the double quote and the backslash; line breaks and other characters go in as they are.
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

// Adds no braces of its own; source() does that around the result. In display form {1, {2, 3}}
// therefore prints as 1, 2, 3.
std::string join(const Value::Items &items, bool source_form)
{
    std::string out;
    for (std::size_t i = 0; i < items.size(); ++i)
        out += (i ? ", " : "") + (source_form ? items[i].source() : items[i].display());
    return out;
}

std::string join(const Value::Fields &fields, bool source_form)
{
    std::string out;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const std::string &key = fields[i].first;
        // Keys that are not plain identifiers were written between bars.
        const bool plain = key.find_first_of(" |") == std::string::npos || key.find('|') == std::string::npos;
        out += (i ? ", " : "") + (plain ? key : "|" + key + "|") + ":"
            + (source_form ? fields[i].second.source() : fields[i].second.display());
    }
    return out;
}

} // namespace

std::string format_real(double x)
{
    if (std::isnan(x))
        return "NaN";
    if (std::isinf(x))
        return x > 0 ? "1.0E+309" : "-1.0E+309";
    const double magnitude = std::fabs(x);
    // Zero is below 0.001 but has to be let in by name, so that it prints as "0.0" and not with an
    // exponent.
    if (magnitude == 0 || (magnitude >= 1e-3 && magnitude < 1e4)) {
        std::string s = significant(x);
        // Rounding to 12 digits may reach 10000 ("9999.99999999999").
        if (s.find('e') == std::string::npos)
            return s;
    }
    char buffer[48];
    // One digit before the point and eleven after it make twelve significant digits. 12345.5 gives
    // "1.23455000000e+04", which ends up as "1.23455E+4".
    std::snprintf(buffer, sizeof buffer, "%.11e", x);
    const std::string text = buffer;
    const std::size_t e = text.find('e');
    std::string mantissa = text.substr(0, e);
    const int exponent = std::atoi(text.c_str() + e + 1);
    // Stops at the point at the latest, so the mantissa never runs empty; 100000 is cut to "1."
    // and then gets its zero back: "1.0E+5".
    while (mantissa.back() == '0')
        mantissa.pop_back();
    if (mantissa.back() == '.')
        mantissa += '0';
    // The sign is written separately, and going through an int has dropped the padding zero of
    // "e+04".
    return mantissa + (exponent < 0 ? "E-" : "E+") + std::to_string(std::abs(exponent));
}

std::string Value::to_text() const
{
    switch (type_) {
    case Type::Text:
    case Type::Constant:
    case Type::File:
        return text_;
    case Type::Integer:
        // number_ is a double, and to_string on it would print six decimals.
        return std::to_string(static_cast<long long>(number_));
    case Type::Real:
        return format_real(number_);
    case Type::Boolean:
        return number_ != 0 ? "true" : "false";
    case Type::Date:
        return full_date_text(number_);
    case Type::List:
        return to_text("");
    case Type::Nothing:
    case Type::Record:
    case Type::Application:
    case Type::Script:
    case Type::Object:
        break;
    }
    fail_coercion("text");
}

// Nested lists use the same delimiter: {1, {2, 3}} with "-" gives "1-2-3". One item that has no
// text makes the whole coercion throw.
std::string Value::to_text(const std::string &delimiter) const
{
    if (type_ != Type::List)
        return to_text();
    std::string out;
    bool first = true;
    for (const Value &item : items()) {
        if (!first)
            out += delimiter;
        first = false;
        out += item.to_text(delimiter);
    }
    return out;
}

std::string Value::display() const
{
    switch (type_) {
    case Type::Text:
        return text_;
    case Type::List:
        return join(items(), false);
    case Type::Record:
        return join(fields(), false);
    case Type::Date:
        return "date " + full_date_text(number_);
    // Unlike source(), dates and files appear here without quotes.
    case Type::File:
        return "alias " + text_;
    default:
        return source();
    }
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
    case Type::List:
        return "{" + join(items(), true) + "}";
    case Type::Record:
        return "{" + join(fields(), true) + "}";
    case Type::Date:
        return "date " + quote(full_date_text(number_));
    case Type::File:
        return "alias " + quote(text_);
    case Type::Object:
        return object_->specifier() + " of application " + quote(text_);
    case Type::Script:
        return script_ && !script_->name.empty() ? "«script " + script_->name + "»" : "«script»";
    case Type::Boolean:
    case Type::Integer:
    case Type::Real:
    case Type::Constant:
        break;
    }
    // fail_coercion calls source() for its message, so just kinds that to_text() can convert may
    // get here; any other would make the two call each other without end.
    return to_text();
}
