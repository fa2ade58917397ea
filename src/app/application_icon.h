#pragma once

#include <QIcon>

// The program's icon for its windows: the one the desktop has installed under the program's
// application id, or the same drawing built into the program when the theme has none.
QIcon application_icon();
