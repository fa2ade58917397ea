#pragma once

#include "node.h"
#include "token.h"

#include <initializer_list>
#include <string>
#include <vector>

// Recursive descent over the tokens of one script; throws ScriptError on the first fault.
class Parser {
public:
    explicit Parser(std::vector<Token> tokens);

    Node parse_script();

    // Parses a whole script given as UTF-8 text.
    static Node parse(const std::string &source);

private:
    const Token &peek(std::size_t ahead = 0) const;
    bool at_word(const char *word, std::size_t ahead = 0) const;
    bool at_words(std::initializer_list<const char *> words) const;
    bool match_words(std::initializer_list<const char *> words);
    bool at_symbol(const char *symbol) const;
    bool at_line_end() const;
    const Token &take();
    void expect_word(const char *word);
    void expect_symbol(const char *symbol);
    [[noreturn]] void fail_expected(const std::string &what) const;
    Node make(Node::Kind kind, std::size_t start) const;
    void close(Node &node) const;

    Node parse_block(bool top_level);
    Node parse_statement();
    Node parse_plain_statement();
    Node parse_set();
    Node parse_set_volume(std::size_t start);
    Node parse_copy();
    Node parse_if();
    Node parse_repeat();
    Node parse_tell();
    void parse_end(const char *what);
    std::string parse_variable_name(std::string *raw);

    bool at_command() const;
    Node parse_command();
    void parse_labeled(Node &command, const char *label);

    Node parse_expression();
    Node parse_or();
    Node parse_and();
    Node parse_not();
    Node parse_comparison();
    bool match_comparison(std::string &op);
    Node parse_coercion();
    Node parse_concatenation();
    Node parse_additive();
    Node parse_multiplicative();
    Node parse_power();
    Node parse_unary();
    Node parse_plain_unary();
    Node parse_primary();
    Node parse_braces();
    Node binary(const std::string &op, Node left, Node right) const;

    // Deep nesting would exhaust the stack; scripts nested this far are refused.
    void enter(std::size_t start);

    std::vector<Token> tokens_;
    std::size_t pos_ = 0;
    std::size_t last_end_ = 0;
    int repeat_depth_ = 0;
    int depth_ = 0;
};
