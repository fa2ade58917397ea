#pragma once

#include "node.h"
#include "value.h"

#include <map>
#include <string>

// A script object: its properties, its handlers and the object it inherits from (`parent`).
struct ScriptObject {
    std::string name;  // as written; empty for an unnamed one
    const Node *body = nullptr;
    Value::Fields properties;
    std::map<std::string, const Node *> handlers;
    Value parent;

    // The object in this one's parent chain that has the property or handler, or null.
    ScriptObject *owner_of_property(const std::string &property);
    const Node *handler(const std::string &handler_name) const;
};
