#pragma once

#include <string>
#include <utility>
#include <vector>

// The elements of a text, as AppleScript counts them. Texts are UTF-8; positions are characters.
std::vector<std::string> text_characters(const std::string &text);
// Runs of letters and digits; an apostrophe or a period between two of them stays in the word.
std::vector<std::string> text_words(const std::string &text);
// Where each word or paragraph lies: its first and last character, 1-based (a paragraph's last
// is before its first when it is empty).
std::vector<std::pair<long long, long long>> text_word_spans(const std::string &text);
std::vector<std::pair<long long, long long>> text_paragraph_spans(const std::string &text);
// Lines split at LF, CR or CRLF; a final line break does not start an empty paragraph.
std::vector<std::string> text_paragraphs(const std::string &text);
// Split at every occurrence of any of the delimiters (none, or only empty ones: the whole text).
std::vector<std::string> text_items(const std::string &text, const std::vector<std::string> &delimiters,
                                    bool consider_case);
// Characters first..last, 1-based and inclusive, already checked to be in range.
std::string text_range(const std::string &text, long long first, long long last);
std::size_t text_length(const std::string &text);
// 1-based character position of needle in haystack, 0 when it does not occur.
long long text_offset(const std::string &needle, const std::string &haystack, bool consider_case);
// The text between single quotes for a POSIX shell, as `quoted form of`.
std::string shell_quoted(const std::string &text);
