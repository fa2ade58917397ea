#pragma once

#include "ui/theme.h"

#include <QString>

// The application style sheet for `theme`, with the colours it holds at the time of the call.
QString get_global_style(const Theme &theme = active_theme);
