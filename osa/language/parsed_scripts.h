#pragma once

#include "node.h"

#include <map>
#include <string>

// Scripts parsed ahead of their run, by their source: a process that knows which scripts it
// may be asked to run parses them while it waits, and a run of one of them starts at once.
class ParsedScripts {
public:
    // A script that does not parse is left out: its run parses it and reports the error.
    void add(const std::string &source);
    // Null when the source was not parsed ahead.
    const Node *find(const std::string &source) const;

private:
    std::map<std::string, Node> _parsed;
};
