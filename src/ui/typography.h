#pragma once

#include <QFont>
#include <QString>

// The program's font: the macOS system font at 13 points there, and the same 13 pixels
// elsewhere, since the style sheet sizes its text in pixels too.
QFont application_font();

// Style sheet font-family lists. Ordinary text names the font actually drawn before the
// colour emoji font, so that emoji the text font lacks come in colour ahead of any other
// fallback; code falls back to the desktop's monospace font.
QString ui_font_families();
QString code_font_families();
