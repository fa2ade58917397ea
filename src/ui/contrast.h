#pragma once

#include <QColor>
#include <QString>

// Text must reach this contrast against what is behind it (WCAG 2 level AA, normal text).
constexpr double READABLE_CONTRAST = 4.5;
// Outlines of controls need less (WCAG 2, non-text contrast).
constexpr double OUTLINE_CONTRAST = 3.0;

// The WCAG 2 contrast ratio of two colours, from 1 (equal) to 21 (black on white).
double contrast_ratio(const QColor &a, const QColor &b);

// `colour` with its hue and saturation kept, moved away from `against` in lightness just far
// enough to reach `ratio` (darker on a lighter background, lighter on a darker one); unchanged
// when it already reaches it. As #RRGGBB text, like the theme's roles.
QString readable_on(const QString &colour, const QString &against, double ratio = READABLE_CONTRAST);

// A fill that white text stays readable on: `fill` darkened as little as needed.
QString fill_under_white(const QString &fill);
