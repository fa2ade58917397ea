#pragma once

#include <string>

// What `considering` and `ignoring` blocks change in text comparisons; AppleScript's defaults.
struct TextConsidering {
    bool letter_case = false;
    bool white_space = true;
    bool punctuation = true;
    bool hyphens = true;
    bool diacriticals = true;
    bool numeric_strings = false;
};

// The text as the comparison sees it: folded case, ignored characters left out.
std::string comparison_key(const std::string &text, const TextConsidering &how);
// -1, 0 or 1; with numeric strings, runs of digits compare by their value ("1.10" after "1.9").
int compare_texts(const std::string &a, const std::string &b, const TextConsidering &how);
