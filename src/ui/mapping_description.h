#pragma once

#include "utils/config.h"

#include <QString>

// The mapping's name as the card shows it: "Untitled" when it has none.
QString mapping_display_name(const Json &record);

// What a failed syntax check says about this mapping's script, in the words the editor uses:
// a script that talks to an application may only have failed for want of that application.
QString failed_check_text(const Json &record);

// How a mapping reads to a screen reader, as one sentence of its parts:
// "Play / Pause, Note On 36, any channel, any device".
QString mapping_spoken_text(const Json &record, bool is_valid = true);
