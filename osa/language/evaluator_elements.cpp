/*
 * Reads, replaces and slices the parts of a value, such as the words of a text or the items of a
 * list. evaluate_element evaluates the container, offers application objects to object_element
 * first, then has elements_of build all matching parts and picks from them by selector. Script
 * positions are 1-based, with negative ones counting from the end, and become vector offsets only
 * at the last step. assign_element works on lists alone and edits them in place. For spans,
 * span_boundary turns each end into a position in the container and element_span cuts between
 * them.
 */
#include "evaluator.h"

#include "action_error.h"
#include "text_elements.h"

#include <algorithm>
#include <cstdlib>
#include <cmath>
#include <random>

namespace {

// Turns a selector word into a 1-based position, or -1 for the last element, without checking it
// against count; the caller does that. With a count of 0, `middle` and `some` give 1, which the
// caller then rejects as out of range.
long long ordinal_index(const std::string &selector, long long count)
{
    static const char *const kOrdinals[] = {"first", "second", "third", "fourth", "fifth",
                                            "sixth", "seventh", "eighth", "ninth", "tenth"};
    for (long long i = 0; i < 10; ++i)
        if (selector == kOrdinals[i])
            return i + 1;
    if (!selector.empty() && selector.front() >= '0' && selector.front() <= '9')
        return std::strtoll(selector.c_str(), nullptr, 10);
    if (selector == "last" || selector == "back" || selector == "end")
        return -1;
    // Takes the lower of the two central elements when count is even: 5 gives 3, 4 gives 2.
    if (selector == "middle")
        return count == 0 ? 1 : (count + 1) / 2;
    if (selector == "some") {
        // Static so that the generator is seeded once and later picks continue its sequence. A
        // count of 0 is handled apart because the distribution needs a lower bound no greater than
        // its upper one.
        static std::mt19937 random{std::random_device{}()};
        return count == 0 ? 1 : std::uniform_int_distribution<long long>(1, count)(random);
    }
    return 1;  // front, beginning
}

// Whole-number positions; too large ones stay too large, so they fail as "can't get".
long long position_value(const Value &v)
{
    // nearbyint rounds halves to the even neighbour in the default rounding mode, so 2.5 selects 2
    // and 3.5 selects 4. The clamp keeps large values within long long, as casting a double beyond
    // it is undefined.
    const double n = std::nearbyint(v.to_number());
    return static_cast<long long>(std::clamp(n, -1e15, 1e15));
}

std::string selector_text(const std::string &selector, const std::string &element_class, long long index)
{
    if (selector == "index" || selector == "range")
        return element_class + " " + std::to_string(index);
    return selector + " " + element_class;
}

Value::Items texts(const std::vector<std::string> &parts)
{
    Value::Items out;
    out.reserve(parts.size());
    for (const std::string &p : parts)
        out.push_back(Value::text(p));
    return out;
}

} // namespace

// Callers index into the result, so it must keep container order. A class that doesn't suit the
// container throws -1728, whereas a suitable class with no matches gives an empty result.
Value::Items Evaluator::elements_of(const std::string &element_class, const Value &container) const
{
    if (container.is_text()) {
        const std::string &s = container.string_value();
        if (element_class == "item" || element_class == "character" || element_class == "text")
            return texts(text_characters(s));
        if (element_class == "word")
            return texts(text_words(s));
        if (element_class == "paragraph")
            return texts(text_paragraphs(s));
        if (element_class == "text item") {
            std::vector<std::string> delimiters;
            for (const Value &d : text_item_delimiters().to_list())
                delimiters.push_back(d.to_text());
            return texts(text_items(s, delimiters, considering_.back().letter_case));
        }
    } else if (container.is_list()) {
        if (element_class == "item")
            return container.items();
        Value::Items picked;
        for (const Value &item : container.items())
            if (item.class_name() == element_class)
                picked.push_back(item);
        // Only these classes may filter a list. {1, "a", 2} gives {1, 2} for integer and nothing
        // for record, but asking for its words reaches the throw below.
        if (element_class == "integer" || element_class == "real" || element_class == "text" || element_class == "list"
            || element_class == "record")
            return picked;
    } else if (container.is_record() && element_class == "item") {
        return container.to_list();
    }
    throw ActionError("Can’t get every " + element_class + " of " + container.source() + ".", -1728);
}

// Resolves the container, then its elements, then the selector's argument, so an unsuitable class
// is reported before an index expression runs. When object_element returns nothing for an
// application's object, control goes on to the error cases.
Value Evaluator::evaluate_element(const Node &node)
{
    const std::string &selector = node.names.front();
    const std::string &element_class = node.text;
    const Node *of = node.find("of");
    std::vector<const Node *> arguments;
    for (const Node &child : node.children)
        if (child.label.empty())
            arguments.push_back(&child);
    // Words the request for error messages. An argument that is neither a string nor a number
    // literal appears as …, since evaluating it here could run script code too early or twice.
    const auto describe = [&]() {
        std::string text = selector == "index" || selector == "range" || selector == "id" ? element_class : selector + " " + element_class;
        if (!arguments.empty()) {
            const Node &a = *arguments.front();
            text += " " + (a.kind == Node::Kind::String ? "\"" + a.text + "\"" : a.kind == Node::Kind::Number ? Value::number(a.number).to_text() : std::string("…"));
        }
        return text;
    };
    if (!of) {
        if (!current_target().empty()) {
            const Value object = object_element(node, implied_container());
            if (!object.is_nothing())
                return object;
            unsupported_term(describe());
        }
        throw ActionError("Can’t get " + describe() + ".", -1728);
    }
    const Value container = evaluate(*of);
    if (container.type() == Value::Type::Application || container.app_object()) {
        const Value object = object_element(node, container);
        if (!object.is_nothing())
            return object;
    }
    // As on a Mac, only an application's objects can be filtered with `whose`.
    if (node.find("whose") && (container.is_list() || container.is_text() || container.is_record()))
        throw ActionError("Can’t get " + describe() + " of " + container.source() + " whose ….", -1728);
    if (container.type() == Value::Type::Application || container.app_object() || node.find("whose")
        || (container.type() == Value::Type::Constant && !container.is_constant("missing value")))
        unsupported_term(describe() + " of " + (container.type() == Value::Type::Application || container.app_object() ? container.source() : "it"));
    const Value::Items elements = elements_of(element_class, container);
    const long long count = static_cast<long long>(elements.size());
    // Maps a script position to a vector offset. With 5 elements, 1 gives 0, -1 gives 4 and -5
    // gives 0, while 0, 6 and -6 throw.
    const auto position = [&](long long index) {
        const long long p = index < 0 ? count + index : index - 1;
        if (index == 0 || p < 0 || p >= count)
            throw ActionError("Can’t get " + selector_text(selector, element_class, index) + " of " + container.source()
                                  + ".",
                              -1728);
        return static_cast<std::size_t>(p);
    };
    if (selector == "every")
        return Value::list(elements);
    if (selector == "range") {
        const Value a = evaluate(*arguments[0]);
        const Value b = evaluate(*arguments[1]);
        long long first = at(*arguments[0], [&]() { return position_value(a); });
        long long last = at(*arguments[1], [&]() { return position_value(b); });
        // position checks each end and makes negative ones positive before the two are compared.
        // Of 5 items, -1 through 2 becomes 5 and 2, is swapped to 2 and 5, and returns four items.
        first = static_cast<long long>(position(first)) + 1;
        last = static_cast<long long>(position(last)) + 1;
        if (first > last)
            std::swap(first, last);
        // A range of text is one text only when taken from a text; from a list it is the
        // list's texts in that range, like any other class.
        if (element_class == "text" && container.is_text())
            return Value::text(text_range(container.string_value(), first, last));
        return Value::list(Value::Items(elements.begin() + first - 1, elements.begin() + last));
    }
    if (selector == "span")
        return element_span(node, container, elements);
    if (selector == "id")
        unsupported_term(describe());
    long long index = 0;
    if (selector == "index") {
        const Value v = evaluate(*arguments.front());
        index = at(*arguments.front(), [&]() { return position_value(v); });
    } else {
        index = ordinal_index(selector, count);
    }
    return elements[position(index)];
}

// Nothing here writes container back to a variable, so the edit relies on items_for_change
// reaching the list the script holds. The range check precedes the indexed assignment, so a bad
// position leaves the items as they were.
void Evaluator::assign_element(const Node &target, const Value &value)
{
    const std::string &selector = target.names.front();
    const Node *of = target.find("of");
    if (!of) {
        if (!current_target().empty())
            unsupported_term("set " + target.text);
        throw ActionError("Can’t set " + target.text + " to " + value.source() + ".", -10006);
    }
    Value container = evaluate(*of);
    if (container.type() == Value::Type::Application)
        unsupported_term("set " + target.text + " of " + container.source());
    if (!container.is_list() || target.text != "item")
        throw ActionError("Can’t set " + (selector == "index" ? target.text : selector + " " + target.text) + " of "
                              + container.source() + " to " + value.source() + ".",
                          -10006);
    Value::Items &items = container.items_for_change();
    const Value stored = value.for_storing_in(container);
    // When assigning, `end` and `beginning` add an item, though reading them through ordinal_index
    // gives the last and first. Setting end of {1, 2} to 3 makes {1, 2, 3}; setting its last item
    // to 3 makes {1, 3}.
    if (selector == "end") {
        items.push_back(stored);
        return;
    }
    if (selector == "beginning") {
        items.insert(items.begin(), stored);
        return;
    }
    const long long count = static_cast<long long>(items.size());
    long long index = 0;
    if (selector == "index") {
        const Node &argument = target.children.front();
        const Value v = evaluate(argument);
        index = at(argument, [&]() { return position_value(v); });
    } else if (selector != "range" && selector != "every") {
        index = ordinal_index(selector, count);
    } else {
        throw ActionError("Can’t set " + selector + " " + target.text + " of " + container.source() + ".", -10006);
    }
    const long long p = index < 0 ? count + index : index - 1;
    if (index == 0 || p < 0 || p >= count)
        throw ActionError("Can’t set item " + std::to_string(index) + " of " + container.source() + " to "
                              + value.source() + ".",
                          -1728);
    items[static_cast<std::size_t>(p)] = stored;
}

// Gives a 1-based position for one end of a span: a character of a text, or an item of another
// container. first matters only for words and paragraphs, which have a start and an end of their
// own.
long long Evaluator::span_boundary(const Node &boundary, const Value &container, bool first)
{
    const long long length = static_cast<long long>(container.is_text() ? text_length(container.string_value())
                                                                         : container.to_list().size());
    if (boundary.kind == Node::Kind::Constant)
        return boundary.text == "beginning" ? 1 : length;
    // These boundaries name a position directly. Negative values count from the end: with length
    // 5, -1 becomes 5 and -5 becomes 1, while 0 and -6 end up below 1 and throw.
    if (boundary.kind != Node::Kind::Element || boundary.names.front() != "index" || !container.is_text()
        || boundary.text == "item" || boundary.text == "character" || boundary.text == "text") {
        const Value v = boundary.kind == Node::Kind::Element ? evaluate(boundary.children.front()) : evaluate(boundary);
        long long index = at(boundary, [&]() { return position_value(v); });
        if (index < 0)
            index += length + 1;
        if (index < 1 || index > length)
            throw ActionError("Can’t get " + (boundary.kind == Node::Kind::Element ? boundary.text : std::string("character"))
                                  + " " + std::to_string(index) + " of " + container.source() + ".",
                              -1728);
        return index;
    }
    // A word or paragraph: where it starts, or where it ends for the range's end.
    const std::vector<std::pair<long long, long long>> spans = boundary.text == "word"
        ? text_word_spans(container.string_value())
        : text_paragraph_spans(container.string_value());
    const Value v = evaluate(boundary.children.front());
    long long index = at(boundary, [&]() { return position_value(v); });
    const long long count = static_cast<long long>(spans.size());
    const long long p = index < 0 ? count + index : index - 1;
    // Classes other than word took the paragraph spans above, so one that is neither is refused
    // here, whatever its index.
    if (index == 0 || p < 0 || p >= count || (boundary.text != "word" && boundary.text != "paragraph"))
        throw ActionError("Can’t get " + boundary.text + " " + std::to_string(index) + " of " + container.source() + ".",
                          -1728);
    const auto &span = spans[static_cast<std::size_t>(p)];
    return first ? span.first : span.second;
}

// The node's first two children must be the start and end of the span, in that order, since
// span_boundary takes a word's start for one and its end for the other.
Value Evaluator::element_span(const Node &node, const Value &container, const Value::Items &elements)
{
    long long first = span_boundary(node.children[0], container, true);
    long long last = span_boundary(node.children[1], container, false);
    if (first > last)
        std::swap(first, last);
    if (node.text == "text" && container.is_text())
        return Value::text(text_range(container.string_value(), first, last));
    if (container.is_text() && (node.text == "word" || node.text == "paragraph")) {
        const auto spans = node.text == "word" ? text_word_spans(container.string_value())
                                               : text_paragraph_spans(container.string_value());
        Value::Items picked;
        // Keeps only parts lying wholly inside the range: characters 2 to 7 of "one two three"
        // leave out "one" (1 to 3) and keep "two" (5 to 7). elements[i] belongs to spans[i] only
        // while both splitters find the same parts in the same order.
        for (std::size_t i = 0; i < spans.size(); ++i)
            if (spans[i].first >= first && spans[i].second <= last)
                picked.push_back(elements[i]);
        return Value::list(std::move(picked));
    }
    const long long count = static_cast<long long>(elements.size());
    // The boundaries were measured on the container, which may hold more items than match the
    // class, so the end is cut to the element count. A start beyond that gives an empty list.
    last = std::min(last, count);
    if (first > last)
        return Value::list({});
    return Value::list(Value::Items(elements.begin() + first - 1, elements.begin() + last));
}
