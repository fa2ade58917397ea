#pragma once

#include <QtGlobal>

#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
#include <Qt>
using ColorScheme = Qt::ColorScheme;
#else
// The three values Qt 6.5 calls Qt::ColorScheme, with the same names and numbers.
enum class ColorScheme { Unknown, Light, Dark };
#endif
