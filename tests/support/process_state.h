#pragma once

#include <QtGlobal>

// True once the process runs no more: gone from /proc, a zombie nobody has collected yet, or
// being collected right now (its entry reads empty or as dead for a moment).
bool process_ended(qint64 pid);
