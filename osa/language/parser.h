#pragma once

#include "node.h"
#include "token.h"

#include <initializer_list>
#include <set>
#include <string>
#include <vector>

// Recursive descent over the tokens of one script; throws ScriptError on the first fault.
// Operator chains are read in loops into one node each, and nesting is bounded, so no script
// can take the parser (or the evaluator after it) deeper than kMaxDepth levels.
class Parser {
public:
    explicit Parser(std::vector<Token> tokens);

    Node parse_script();

    // Parses a whole script given as UTF-8 text.
    static Node parse(const std::string &source);

    static constexpr int kMaxDepth = 1000;
    // However a build lays out its frames, parsing stops well before the stack runs out.
    static constexpr long kMaxStack = 4L * 1024 * 1024;

private:
    // parser.cpp: tokens, blocks and the statement dispatch
    const Token &peek(std::size_t ahead = 0) const;
    bool at_word(const char *word, std::size_t ahead = 0) const;
    bool at_words(std::initializer_list<const char *> words) const;
    bool match_words(std::initializer_list<const char *> words);
    bool at_symbol(const char *symbol, std::size_t ahead = 0) const;
    bool at_line_end() const;
    const Token &take();
    void expect_word(const char *word);
    void expect_symbol(const char *symbol);
    [[noreturn]] void fail_expected(const std::string &what) const;
    Node make(Node::Kind kind, std::size_t start) const;
    void close(Node &node) const;
    void enter(std::size_t start);
    void leave() { --depth_; }
    Node parse_block(bool top_level);
    // Moves the handlers of a `using terms from` just read out beside it, where the script finds them.
    void hoist_handlers(Node &block);
    Node parse_statement();
    Node parse_plain_statement();
    Node parse_terminology(std::size_t start);
    void skip_the();
    std::string parse_variable_name(std::string *raw);
    bool at_name() const;
    bool is_name_at(std::size_t ahead) const;

    // parser_statements.cpp
    Node parse_set();
    Node parse_set_volume(std::size_t start);
    Node parse_copy();
    Node parse_if();
    Node parse_repeat();
    Node parse_tell();
    // The tell's target, up to `to` or the line's end, is something `of application …`.
    bool at_of_application() const;
    Node parse_try();
    Node parse_declaration();
    Node parse_considering();
    Node parse_passthrough();
    void parse_end(const char *what);

    // parser_handlers.cpp: handlers, their calls and script objects
    void note_labeled_handlers();
    std::size_t label_words(std::size_t ahead = 0) const;
    std::string take_label();
    Node parse_handler();
    void parse_parameter_names(Node &node, const char *close);
    std::string take_given_label();
    void parse_interleaved_parameters(Node &node);
    void parse_labeled_parameters(Node &node);
    void parse_end_named(const std::string &name);
    Node parse_script_object();
    Node parse_use();
    bool at_labeled_call() const;
    Node parse_labeled_call();
    Node parse_interleaved_call(std::size_t start);
    Node parse_call(std::size_t start);

    // parser_commands.cpp
    [[gnu::noinline]] bool at_command() const;
    [[gnu::noinline]] Node parse_command();
    void parse_parameters(Node &command);
    void parse_labeled(Node &command, const char *label);
    bool parse_flag(Node &command);
    Node parse_direct();

    // parser_expressions.cpp
    Node parse_expression();
    Node parse_level(int level);
    [[gnu::noinline]] Node parse_not();
    [[gnu::noinline]] Node parse_coercion(Node left);
    [[gnu::noinline]] Node parse_chain(int level, Node first, std::string op);
    [[gnu::noinline]] bool match_operator(int level, std::string &op);
    [[gnu::noinline]] bool match_comparison(std::string &op);
    Node parse_unary();
    Node parse_plain_unary();
    Node parse_postfix(bool allow_of);
    Node parse_primary(bool allow_of);
    Node parse_primary_inner(bool allow_of);
    [[gnu::noinline]] Node parse_word(bool allow_of);
    [[gnu::noinline]] Node parse_braces();
    [[gnu::noinline]] Node parse_parenthesized();
    [[gnu::noinline]] Node parse_class_name();
    Node parse_raw_event();
    Node parse_is_running(Node application);

    // parser_terms.cpp: an application's own words inside its `tell` block
    void note_variable_names();
    bool at_term_word(std::size_t ahead, bool first) const;
    std::size_t term_words() const;
    bool at_known_variable(std::size_t ahead) const;
    bool at_app_term() const;
    [[gnu::noinline]] Node parse_app_term(bool allow_of);
    std::string take_class_words();
    Node parse_if_condition();

    // parser_specifiers.cpp
    [[gnu::noinline]] bool at_element() const;
    [[gnu::noinline]] Node parse_element(bool allow_of);
    [[gnu::noinline]] Node parse_property(const std::string &name, std::size_t start, std::size_t words);
    [[gnu::noinline]] std::size_t property_words() const;
    Node parse_container(Node node);
    // A `whose`/`where` filter after an element, added to it; false when none follows.
    bool take_whose_filter(Node &node);
    Node parse_span_boundary();
    Node parse_index();
    // A sign before a number is part of the number; before anything else it is an operator.
    Node apply_sign(Node sign, Node operand);

    std::vector<Token> tokens_;
    std::size_t pos_ = 0;
    std::size_t last_end_ = 0;
    int repeat_depth_ = 0;
    int depth_ = 0;
    int handler_depth_ = 0;
    int app_tell_depth_ = 0;  // inside `tell application`: unknown terms belong to its dictionary
    bool index_depth_ = false;  // reading an element's index: a trailing `exists` belongs to the element
    int script_base_depth_ = 0;  // the depth of the script object being read: its handlers go one deeper
    std::set<std::string> labeled_handlers_;
    std::set<std::string> variable_names_;  // every name the script sets or declares, found before parsing
    const char *stack_base_ = nullptr;
};
