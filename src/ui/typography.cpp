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

#ifdef Q_OS_MACOS
QString text_family()
{
    return SYSTEM_FAMILY;
}
#else
// The family the desktop's settings name (GNOME, KDE and others hand it to Qt's platform
// theme), or fontconfig's default sans where there are none.
QString text_family()
{
    if (!QGuiApplication::instance())
        return QStringLiteral("Sans Serif");
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}
#endif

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
    QFont font(text_family());
    font.setPixelSize(static_cast<int>(TypeSize::Body));
    return font;
}
#endif

QString font_size(TypeSize size)
{
    return QStringLiteral("font-size: %1px;").arg(static_cast<int>(size));
}

QString ui_font_families()
{
    const QString family = text_family();
    QStringList families{quoted(family)};
    const QString drawn = drawn_family(QFont(family));
    if (!drawn.isEmpty() && drawn != family)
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
