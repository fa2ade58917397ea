#pragma once

#include <cstddef>
#include <string>
#include <vector>

// One node of a parsed script. Labeled children carry a command's named parameters.
struct Node {
    enum class Kind {
        // statements
        Block, Set, Copy, If, RepeatForever, RepeatTimes, RepeatWhile, RepeatUntil, RepeatRange, RepeatIn,
        Exit, Return, Tell, Try, Handler, Declare, Considering, Passthrough, Terminology, Script,
        // expressions
        Chain, Unary, Coerce, Number, String, Boolean, List, Record, Variable, Result, Application,
        Property, Element, Call, Command, Constant, Me
    };

    Kind kind = Kind::Block;
    std::string text;   // operator, command, property, class or variable name (lower case)
    std::string raw;    // a name as written, for messages
    std::string label;  // a named parameter's label; an element's selector
    std::vector<std::string> names;  // a chain's operators, a handler's parameters, declared names; "my" on a call
    std::vector<std::string> labels; // a labeled handler's parameter labels, beside `names`
    double number = 0;
    bool integer = false;
    std::size_t start = 0;
    std::size_t end = 0;
    std::vector<Node> children;

    const Node *find(const std::string &wanted) const
    {
        for (const Node &child : children)
            if (child.label == wanted)
                return &child;
        return nullptr;
    }
};
