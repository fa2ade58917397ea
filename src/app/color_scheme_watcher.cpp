#include "app/color_scheme_watcher.h"

#include "app/portal_settings_interface.h"

#include <QDBusConnection>
#include <QDBusReply>
#include <QDBusVariant>
#include <QGuiApplication>
#include <QPalette>
#include <QStyleHints>

#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)

ColorSchemeWatcher::ColorSchemeWatcher(QObject *parent)
    : QObject(parent), scheme_(QGuiApplication::styleHints()->colorScheme())
{
    connect(QGuiApplication::styleHints(), &QStyleHints::colorSchemeChanged, this, &ColorSchemeWatcher::_set);
}

#else

namespace {

const QString APPEARANCE_NAMESPACE = QStringLiteral("org.freedesktop.appearance");
const QString COLOR_SCHEME_KEY = QStringLiteral("color-scheme");
// A missing or stuck portal must not hold up start-up for long.
constexpr int PORTAL_TIMEOUT_MS = 1000;

// The portal's values: 0 no preference, 1 prefers dark, 2 prefers light.
constexpr unsigned int PORTAL_PREFERS_DARK = 1;
constexpr unsigned int PORTAL_PREFERS_LIGHT = 2;

ColorScheme scheme_from_palette()
{
    const int lightness = QGuiApplication::palette().color(QPalette::Window).lightness();
    return lightness < 128 ? ColorScheme::Dark : ColorScheme::Light;
}

} // namespace

ColorSchemeWatcher::ColorSchemeWatcher(QObject *parent)
    : QObject(parent), palette_scheme_(scheme_from_palette()), scheme_(palette_scheme_)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    auto *portal = new PortalSettingsInterface(bus, this);
    portal->setTimeout(PORTAL_TIMEOUT_MS);
    connect(portal, &PortalSettingsInterface::SettingChanged, this, &ColorSchemeWatcher::_on_setting_changed);
    const QDBusReply<QDBusVariant> reply =
        portal->call(QStringLiteral("Read"), APPEARANCE_NAMESPACE, COLOR_SCHEME_KEY);
    if (reply.isValid())
        scheme_ = _from_portal_value(reply.value().variant());
}

void ColorSchemeWatcher::_on_setting_changed(const QString &name_space, const QString &key,
                                             const QDBusVariant &value)
{
    if (name_space == APPEARANCE_NAMESPACE && key == COLOR_SCHEME_KEY)
        _set(_from_portal_value(value.variant()));
}

ColorScheme ColorSchemeWatcher::_from_portal_value(const QVariant &value) const
{
    // Read answers with the value wrapped in one variant more than the change signal.
    QVariant inner = value;
    while (inner.metaType() == QMetaType::fromType<QDBusVariant>())
        inner = inner.value<QDBusVariant>().variant();
    bool ok = false;
    const unsigned int preference = inner.toUInt(&ok);
    if (ok && preference == PORTAL_PREFERS_DARK)
        return ColorScheme::Dark;
    if (ok && preference == PORTAL_PREFERS_LIGHT)
        return ColorScheme::Light;
    return palette_scheme_;
}

#endif

void ColorSchemeWatcher::_set(ColorScheme scheme)
{
    if (scheme == scheme_)
        return;
    scheme_ = scheme;
    emit color_scheme_changed(scheme);
}
