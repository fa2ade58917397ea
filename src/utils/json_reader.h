#pragma once

#include "utils/config.h"

#include <QByteArray>
#include <QStringList>

// Reads JSON text as Python's json module does where nlohmann's own parser gives up,
// so that a profile written by a script is not thrown away for one odd value:
// - a lone UTF-16 surrogate escape is kept as written (stored as its three-byte form);
// - an integer beyond 64 bits is read as the nearest double;
// - a number beyond the double range (1e400) is read as null;
// - invalid UTF-8 bytes are read as U+FFFD;
// - a repeated key keeps the last value, except a repeated top-level "mappings" list,
//   which is appended to the first so that no mapping goes missing.
// Every such change is added to *problems as "where: what". Text that is not JSON at
// all, or nesting deeper than `max_depth`, throws std::runtime_error.
Json read_json_leniently(const QByteArray &text, int max_depth, QStringList *problems);
