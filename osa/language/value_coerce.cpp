/*
 * Converts values to numbers, integers, booleans and lists. A list of one item converts as that
 * item, and what has no conversion ends in fail_coercion, which throws and never returns.
 */
#include "value.h"

#include "action_error.h"
#include "date_text.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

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
        // strtod also reads hex, "nan" and "inf"; an x or n anywhere in the text rules these out.
        // Trailing blanks were skipped above, so "12 " passes and "12a" does not.
        const bool hex = text_.find_first_of("xXnN") != std::string::npos;
        if (!hex && end != begin && end && *end == '\0' && errno == 0 && std::isfinite(n)
            && text_.find_first_not_of(" \t") != std::string::npos)
            return n;
    }
    if (type_ == Type::List && items().size() == 1)
        return items().front().to_number();
    // `(month of d) * 1` is the old idiom for a month's number.
    if (type_ == Type::Constant)
        for (int m = 0; m < 12; ++m)
            if (text_ == kMonthNames[m])
                return m + 1;
    fail_coercion("number");
}

// Catches the failure of to_number so that the error names the type integer and this whole value,
// not an item inside it.
long long Value::to_integer() const
{
    double n = 0;
    try {
        n = to_number();
    } catch (const ActionError &) {
        fail_coercion("integer");
    }
    // Halves go to the even neighbour in the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
    const double rounded = std::nearbyint(n);
    if (std::fabs(rounded) > static_cast<double>(kMaxInteger))
        fail_coercion("integer");
    return static_cast<long long>(rounded);
}

// Numbers are refused, even 0 and 1; texts match in any case but without surrounding blanks.
bool Value::to_boolean() const
{
    if (type_ == Type::Boolean)
        return number_ != 0;
    if (type_ == Type::Text) {
        const std::string l = fold_case(text_);
        if (l == "true")
            return true;
        if (l == "false")
            return false;
    }
    if (type_ == Type::List && items().size() == 1)
        return items().front().to_boolean();
    fail_coercion("boolean");
}

// A record gives its values without their names, in stored order. Lists nested in the result are
// still shared with this value.
Value::Items Value::to_list() const
{
    if (type_ == Type::List)
        return items();
    if (type_ == Type::Record) {
        Items values;
        for (const auto &f : fields())
            values.push_back(f.second);
        return values;
    }
    if (type_ == Type::Nothing)
        return {};
    return {*this};
}
