#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

// Just enough JSON for a compositor's replies: a parsed value and its members, read only.
struct JsonTree {
    enum class Kind { Null, Boolean, Number, Text, Array, Object };

    Kind kind = Kind::Null;
    bool boolean = false;
    double number = 0;
    std::string text;
    std::vector<JsonTree> items;
    std::vector<std::pair<std::string, JsonTree>> members;

    // The member of an object by its key; nullptr when absent or not an object.
    const JsonTree *member(const std::string &key) const;
    // The member as a number or text; the fallback when absent or of another kind.
    double number_of(const std::string &key, double fallback = 0) const;
    std::string text_of(const std::string &key) const;

    // None when the text is not one whole JSON value.
    static std::optional<JsonTree> parse(const std::string &text);
};
