#pragma once

#include <QColor>
#include <QIcon>

// A waste bin outlined in `colour`, for the card's delete button. The colour emoji's light
// grey all but disappears on a light card; a drawn outline takes the theme's colour.
QIcon trash_icon(const QColor &colour);
