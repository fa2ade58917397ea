/*
 * Measures contrast by WCAG luminance and shifts a colour's lightness until it is readable.
 * readable_on walks through HSL lightness one step at a time, testing each candidate with
 * contrast_ratio.
 */
#include "ui/contrast.h"

#include <algorithm>
#include <cmath>

namespace {

double channel_luminance(double value)
{
    // Undoes the sRGB encoding, since luminance weights apply to linear light; very dark values
    // use the straight part of the curve.
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double relative_luminance(const QColor &colour)
{
    const QColor rgb = colour.toRgb();
    return 0.2126 * channel_luminance(rgb.redF()) + 0.7152 * channel_luminance(rgb.greenF())
        + 0.0722 * channel_luminance(rgb.blueF());
}

QString hex(const QColor &colour)
{
    return colour.name(QColor::HexRgb).toUpper();
}

} // namespace

double contrast_ratio(const QColor &a, const QColor &b)
{
    const double la = relative_luminance(a);
    const double lb = relative_luminance(b);
    // The lighter colour goes on top, so argument order does not matter: white and black give 1.05
    // / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QString readable_on(const QString &colour, const QString &against, double ratio)
{
    const QColor background(against);
    QColor current(colour);
    if (contrast_ratio(current, background) >= ratio)
        return hex(current);

    // The direction is fixed once, away from the background's luminance; equal luminance means
    // lightening.
    const bool darken = relative_luminance(background) > relative_luminance(current);
    const QColor hsl = current.toHsl();
    // Qt gives achromatic colours hue -1; any hue will do for them.
    const int hue = std::max(hsl.hslHue(), 0);
    const int saturation = hsl.hslSaturation();
    // The walk ends at 0 or 255 at the latest. If no step reaches the ratio, the last colour tried
    // is returned.
    for (int lightness = hsl.lightness(); lightness >= 0 && lightness <= 255; lightness += darken ? -1 : 1) {
        // Judged as written out, in whole 8-bit channels.
        current = QColor(hex(QColor::fromHsl(hue, saturation, lightness)));
        if (contrast_ratio(current, background) >= ratio)
            break;
    }
    return hex(current);
}

QString fill_under_white(const QString &fill)
{
    // No colour is lighter than white, so any change made here is a darkening.
    return readable_on(fill, QStringLiteral("#FFFFFF"));
}
