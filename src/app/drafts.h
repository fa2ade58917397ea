#pragma once

#include "utils/config.h"

#include <QString>

// What the open editors held when the program had to end without asking, kept beside
// the profile until the user has either reopened or discarded it. The file is
// {"drafts": [...]}, one entry per editor: the form as a mapping record, the trigger
// text as typed, and the record the editor was opened on (null for a new mapping).
QString DRAFTS_PATH();

// Replaces the drafts file (owner-only, written through a temporary file and a rename);
// prints a "[Controller]" line and gives false when that fails.
bool save_drafts_file(const Json &drafts);
// The list of drafts; empty when there is no file or it cannot be read.
Json load_drafts_file();
void discard_drafts_file();
