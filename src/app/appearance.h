#pragma once

#include "app/color_scheme.h"

// Re-colours the whole program for the system's appearance: the shared theme, the
// application palette and style sheet, every widget that copied a colour from the theme
// (through ThemeNotifier), and the mapping list, whose cards keep the colours they were
// built with.
void handle_theme_change(ColorScheme scheme);
