#pragma once

#include <string>

// The syntax check osacompile makes, in-process: "" when the script compiles, otherwise the
// one-line report osacompile prints ("start:end: syntax error: message (number)").
std::string osa_syntax_error(const std::string &source);
