#pragma once

#include "ui/theme.h"

#include <QString>

// Declaration for captions that are a single emoji, so that they are drawn in colour rather
// than with a monochrome look-alike from the text font.
extern const QString EMOJI_FONT_FAMILY;

// The application style sheet for `theme`, with the colours it holds at the time of the call.
QString get_global_style(const Theme &theme = active_theme);

// The colour of the ring around the control that has the keyboard.
QString focus_ring(const Theme &theme = active_theme);
