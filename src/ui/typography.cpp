#include "ui/typography.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QStringList>

namespace {

const QString SYSTEM_FAMILY = QStringLiteral(".AppleSystemUIFont");
const QString EMOJI_FAMILY = QStringLiteral("Noto Color Emoji");
const QString CODE_FAMILIES = QStringLiteral(R"(Menlo, Monaco, "Courier New")");

QString quoted(const QString &family)
{
    return QLatin1Char('"') + family + QLatin1Char('"');
}

// A family list must not name only fonts that are missing: Qt then takes the first one it
// finds further on, which would make the emoji font draw every digit and blank.
QString drawn_family(const QFont &font)
{
    if (!QGuiApplication::instance())
        return {};
    return QFontInfo(font).family();
}

} // namespace

#ifdef Q_OS_MACOS
QFont application_font()
{
    return QFont(SYSTEM_FAMILY, 13);
}
#else
QFont application_font()
{
    // Linux desktops draw a point at 96 dpi or more: 13 points would be about 17 px, larger
    // than the labels the sheet sizes in px. 13 px is the size the look was drawn for.
    QFont font(SYSTEM_FAMILY);
    font.setPixelSize(13);
    return font;
}
#endif

QString ui_font_families()
{
    QStringList families{quoted(SYSTEM_FAMILY)};
    const QString drawn = drawn_family(QFont(SYSTEM_FAMILY));
    if (!drawn.isEmpty() && drawn != SYSTEM_FAMILY)
        families.append(quoted(drawn));
    families.append(quoted(EMOJI_FAMILY));
    return families.join(QStringLiteral(", "));
}

QString code_font_families()
{
    QString families = CODE_FAMILIES;
    if (QGuiApplication::instance()) {
        // The desktop may name only an alias such as "Monospace", which a family list skips.
        const QString fixed = QFontInfo(QFontDatabase::systemFont(QFontDatabase::FixedFont)).family();
        if (!fixed.isEmpty())
            families += QStringLiteral(", ") + quoted(fixed);
    }
    return families + QStringLiteral(", monospace");
}
