#pragma once

#include <ostream>
#include <string>
#include <vector>

class Actions;
class ParsedScripts;

// The two command lines, kept out of main() so tests can run them in-process.
// Both give the exit status: 0 on success, 1 after printing an error to `err`.
int osacompile_main(const std::vector<std::string> &args, std::ostream &err);

// `actions` null means: the desktop, or the dry-run printer when KORVANE_OSA_DRY_RUN=1.
// A script found in `ahead` runs as parsed there.
int osascript_main(const std::vector<std::string> &args, std::ostream &out, std::ostream &err,
                   Actions *actions = nullptr, const ParsedScripts *ahead = nullptr);
