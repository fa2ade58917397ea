/*
 * Parses the source only for its errors; the parsed result is discarded.
 */
#include "syntax_check.h"

#include "parser.h"
#include "script_error.h"

std::string osa_syntax_error(const std::string &source)
{
    try {
        Parser::parse(source);
    } catch (const ScriptError &e) {
        return e.report();
    }
    return "";
}
