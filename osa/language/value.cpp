/*
 * Builds script values, gives access to their contents, and copies and compares them. The
 * factories set type_ and the one or two members that the type uses; numbers, booleans and dates
 * share number_, while texts, constants, names and paths share text_. Lists, records and scripts
 * sit behind shared pointers, so copying a Value shares them and deep_copy is what separates them.
 * Storing a value in a container should go through for_storing_in first, because the recursive
 * methods here have no guard against cycles.
 */
#include "value.h"

#include "action_error.h"
#include "app_object.h"
#include "date_text.h"
#include "script_object.h"

#include <cmath>
#include <new>

namespace {

// items() and fields() return references, so a value without storage needs an empty container that
// outlives the call.
const Value::Items kNoItems;
const Value::Fields kNoFields;

} // namespace

// Changes bytes in place and never the length, which text_items and text_offset rely on to reuse
// positions. É is C3 89 and becomes C3 A9; letters outside ASCII and Latin-1 keep their case.
std::string fold_case(const std::string &text)
{
    std::string out = text;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const auto c = static_cast<unsigned char>(out[i]);
        if (c >= 'A' && c <= 'Z') {
            out[i] = static_cast<char>(c - 'A' + 'a');
        } else if (c == 0xC3 && i + 1 < out.size()) {
            // Latin-1 capitals À..Þ (but not ×) are C3 80..C3 9E in UTF-8.
            const auto next = static_cast<unsigned char>(out[i + 1]);
            if (next >= 0x80 && next <= 0x9E && next != 0x97)
                out[i + 1] = static_cast<char>(next + 0x20);
            ++i;
        }
    }
    return out;
}

Value Value::boolean(bool b)
{
    Value v;
    v.type_ = Type::Boolean;
    v.number_ = b ? 1 : 0;
    return v;
}

Value Value::number(double n)
{
    // 6.0 becomes an integer, 6.5 and 536870912.0 stay real. NaN fails the first test and infinity
    // the second, so the cast sees just values that fit.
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

void Value::append_text(const std::string &tail)
{
    // Checked before appending, so text_ is unchanged when this throws.
    if (text_.size() + tail.size() > kMaxText)
        throw std::bad_alloc();
    text_ += tail;
}

Value Value::text(std::string s)
{
    Value v;
    v.type_ = Type::Text;
    v.text_ = std::move(s);
    return v;
}

Value Value::list(Items items)
{
    Value v;
    v.type_ = Type::List;
    v.list_ = std::make_shared<Items>(std::move(items));
    return v;
}

Value Value::record(Fields fields)
{
    Value v;
    v.type_ = Type::Record;
    v.record_ = std::make_shared<Fields>(std::move(fields));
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

Value Value::date(double seconds)
{
    Value v;
    v.type_ = Type::Date;
    // Whole seconds, rounded down even before the epoch: -1.5 becomes -2.
    v.number_ = std::floor(seconds);
    return v;
}

Value Value::file(std::string posix_path)
{
    Value v;
    v.type_ = Type::File;
    v.text_ = std::move(posix_path);
    return v;
}

Value Value::script(std::shared_ptr<ScriptObject> object)
{
    Value v;
    v.type_ = Type::Script;
    v.script_ = std::move(object);
    return v;
}

Value Value::object(std::shared_ptr<const AppObject> object)
{
    Value v;
    v.type_ = Type::Object;
    // Must come before the move below, which leaves object null; object itself must not be null.
    // source() prints this name.
    v.text_ = object->app;
    v.object_ = std::move(object);
    return v;
}

const Value::Items &Value::items() const { return list_ ? *list_ : kNoItems; }

const Value::Fields &Value::fields() const { return record_ ? *record_ : kNoFields; }

// Changes made through the reference show in each Value that shares the storage. Missing storage
// is created, but type_ stays as it is.
Value::Items &Value::items_for_change()
{
    if (!list_)
        list_ = std::make_shared<Items>();
    return *list_;
}

Value::Fields &Value::fields_for_change()
{
    if (!record_)
        record_ = std::make_shared<Fields>();
    return *record_;
}

// The first field with exactly this name, case included, or null. The pointer leads into the
// shared record, so adding or removing fields may invalidate it.
const Value *Value::field(const std::string &name) const
{
    for (const auto &f : fields())
        if (f.first == name)
            return &f.second;
    return nullptr;
}

// Lists and records are rebuilt item by item, so nested ones get storage of their own too. Kinds
// not handled here are returned as a plain copy.
Value Value::deep_copy() const
{
    if (type_ == Type::List) {
        Items copied;
        copied.reserve(items().size());
        for (const Value &item : items())
            copied.push_back(item.deep_copy());
        return list(std::move(copied));
    }
    if (type_ == Type::Record) {
        Fields copied;
        for (const auto &f : fields())
            copied.emplace_back(f.first, f.second.deep_copy());
        return record(std::move(copied));
    }
    if (type_ == Type::Script && script_) {
        // Script objects inside it stay shared: an object may hold itself.
        auto copied = std::make_shared<ScriptObject>(*script_);
        for (auto &f : copied->properties)
            if (f.second.type() != Type::Script)
                f.second = f.second.deep_copy();
        return script(std::move(copied));
    }
    return *this;
}

// Compares storage addresses, not contents: an equal but separate list is not a match.
bool Value::holds(const void *storage) const
{
    if (type_ == Type::List) {
        if (list_.get() == storage)
            return true;
        for (const Value &item : items())
            if (item.holds(storage))
                return true;
    }
    if (type_ == Type::Record) {
        if (record_.get() == storage)
            return true;
        for (const auto &f : fields())
            if (f.second.holds(storage))
                return true;
    }
    return false;
}

// With a = {1, 2}, a.for_storing_in(a) finds its own storage and returns a separate {1, 2}, so
// appending that gives {1, 2, {1, 2}} and no cycle. When the container has no storage, the value
// comes back unchanged.
Value Value::for_storing_in(const Value &container) const
{
    const void *storage = container.is_list() ? static_cast<const void *>(container.list_.get())
                                              : static_cast<const void *>(container.record_.get());
    return storage && holds(storage) ? deep_copy() : *this;
}

// Uses the source form, so a text shows in quotes: Can’t make "abc" into type number.
void Value::fail_coercion(const std::string &type_name) const
{
    throw ActionError("Can’t make " + source() + " into type " + type_name + ".", -1700);
}

std::string Value::class_name() const
{
    switch (type_) {
    case Type::Nothing: return "missing value";
    case Type::Boolean: return "boolean";
    case Type::Integer: return "integer";
    case Type::Real: return "real";
    case Type::Text: return "text";
    case Type::List: return "list";
    case Type::Record: return "record";
    case Type::Application: return "application";
    case Type::Date: return "date";
    case Type::File: return "alias";
    case Type::Script: return "script";
    case Type::Object: return object_->kind;
    case Type::Constant:
        break;
    }
    if (text_ == "missing value")
        return "missing value";
    // Months and weekdays are ordinary constants, told apart by an exact match of their text.
    for (const char *month : kMonthNames)
        if (text_ == month)
            return "month";
    for (const char *day : kWeekdayNames)
        if (text_ == day)
            return "weekday";
    return "constant";
}

bool Value::equals(const Value &other, bool consider_case) const
{
    // Numbers are settled before the types are compared, so integer 1 equals real 1.0.
    if (is_number() && other.is_number())
        return number_ == other.number_;
    if (type_ != other.type_)
        return false;
    switch (type_) {
    case Type::Nothing:
        return true;
    case Type::Boolean:
    case Type::Date:
        return number_ == other.number_;
    case Type::Text:
        return consider_case ? text_ == other.text_ : fold_case(text_) == fold_case(other.text_);
    case Type::Application:
    case Type::Constant:
        // Names ignore case even when consider_case is set; that flag affects texts, including
        // those inside lists and records.
        return fold_case(text_) == fold_case(other.text_);
    case Type::File:
        return text_ == other.text_;
    case Type::Script:
        // Identity counts here: two scripts with the same properties are still different.
        return script_ == other.script_;
    case Type::Object:
        return source() == other.source();
    case Type::List: {
        const Items &a = items();
        const Items &b = other.items();
        if (a.size() != b.size())
            return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (!a[i].equals(b[i], consider_case))
                return false;
        return true;
    }
    case Type::Record:
        // Fields are looked up by name, so {a:1, b:2} equals {b:2, a:1}. The size check catches
        // extra fields in the other record.
        if (fields().size() != other.fields().size())
            return false;
        for (const auto &f : fields()) {
            const Value *theirs = other.field(f.first);
            if (!theirs || !theirs->equals(f.second, consider_case))
                return false;
        }
        return true;
    // Not reached for two numbers, which were compared at the top.
    case Type::Integer:
    case Type::Real:
        break;
    }
    return false;
}
