#pragma once

#include <QFont>
#include <QString>

// The program's font: the macOS system font at 13 points there; elsewhere the desktop's own
// UI font at the same 13 pixels, since the style sheet sizes its text in pixels too.
QFont application_font();

// Every text is drawn in one of five sizes, in pixels: small print, body text, names and
// section titles, headings, the page title.
enum class TypeSize { Small = 11, Body = 13, Emphasis = 14, Heading = 18, Title = 24 };

// `size` as a style sheet declaration.
QString font_size(TypeSize size);

// Style sheet font-family lists. Ordinary text names the font actually drawn before the
// colour emoji font, so that emoji the text font lacks come in colour ahead of any other
// fallback; code falls back to the desktop's monospace font.
QString ui_font_families();
QString code_font_families();
