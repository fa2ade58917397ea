/*
 * Keeps syntax trees by their exact source text; the pointers that find returns stay valid while
 * add puts further scripts into the map.
 */
#include "parsed_scripts.h"

#include "parser.h"

#include <exception>

void ParsedScripts::add(const std::string &source)
{
    if (_parsed.count(source))
        return;
    try {
        _parsed.emplace(source, Parser::parse(source));
    } catch (const std::exception &) {
        // Not parsed ahead; the run reports why.
    }
}

const Node *ParsedScripts::find(const std::string &source) const
{
    const auto found = _parsed.find(source);
    return found == _parsed.end() ? nullptr : &found->second;
}
