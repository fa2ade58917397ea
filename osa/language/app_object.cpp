/*
 * Builds a reference's text recursively, from the object itself outwards through its containers.
 */
#include "app_object.h"

std::string AppObject::specifier() const
{
    std::string text = kind;
    if (!name.empty())
        text += " \"" + name + "\"";
    else if (index != 0)
        text += " " + std::to_string(index);
    if (container)
        text += " of " + container->specifier();
    return text;
}
