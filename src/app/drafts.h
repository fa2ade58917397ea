#pragma once

#include "utils/config.h"

#include <QString>

// What the program held but had not stored when it had to end without asking, kept
// beside the profile until the user has either taken it back or discarded it. The file
// is {"drafts": [...], "unsaved": {...}}. A draft is one open editor: the form as a
// mapping record, the trigger text as typed, and the record the editor was opened on
// (null for a new mapping). "unsaved" is the mapping list that the profile file lacked:
// "mappings" as the window held them, "base" as the file held them, and "reason", why
// they were not written; null when everything was stored.
struct KeptWork {
    Json drafts = Json::array();
    Json unsaved = nullptr;

    bool empty() const { return drafts.empty() && unsaved.is_null(); }
    bool operator==(const KeptWork &other) const { return drafts == other.drafts && unsaved == other.unsaved; }
};

QString DRAFTS_PATH();

// Replaces the drafts file, readable by the owner alone; never writes through a link.
// Prints a "[Controller]" line and gives false when that fails. Empty work removes it.
bool save_drafts_file(const KeptWork &work);
// What the file keeps; empty when there is no file or it cannot be used (a line says why).
KeptWork load_drafts_file();
void discard_drafts_file();
