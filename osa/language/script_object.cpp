/*
 * Finds properties and handlers by walking from an object up through its parents, so the nearest
 * definition hides those further up. Both walks visit at most 100 objects and give null when
 * nothing matches.
 */
#include "script_object.h"

ScriptObject *ScriptObject::owner_of_property(const std::string &property)
{
    // A parent chain is short; the bound only guards against one that loops.
    ScriptObject *object = this;
    for (int depth = 0; object && depth < 100; ++depth) {
        for (const auto &field : object->properties)
            if (field.first == property)
                return object;
        // A parent that is not a script object yields null here, which ends the walk.
        object = object->parent.script_object();
    }
    return nullptr;
}

const Node *ScriptObject::handler(const std::string &handler_name) const
{
    const ScriptObject *object = this;
    for (int depth = 0; object && depth < 100; ++depth) {
        const auto found = object->handlers.find(handler_name);
        if (found != object->handlers.end())
            return found->second;
        object = object->parent.script_object();
    }
    return nullptr;
}
