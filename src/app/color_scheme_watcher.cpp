#include "app/color_scheme_watcher.h"

#include "app/portal_settings_interface.h"

#include <QDBusConnection>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QGuiApplication>
#include <QPalette>
#include <QElapsedTimer>
#include <QStyleHints>
#include <QThread>

#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)

ColorSchemeWatcher::ColorSchemeWatcher(QObject *parent, int)
    : QObject(parent), scheme_(QGuiApplication::styleHints()->colorScheme())
{
    connect(QGuiApplication::styleHints(), &QStyleHints::colorSchemeChanged, this, &ColorSchemeWatcher::_set);
}

#else

namespace {

const QString APPEARANCE_NAMESPACE = QStringLiteral("org.freedesktop.appearance");
const QString COLOR_SCHEME_KEY = QStringLiteral("color-scheme");
// A portal that is started on demand may take a while; its answer still counts when it comes.
constexpr int PORTAL_TIMEOUT_MS = 25000;

// The portal's values: 0 no preference, 1 prefers dark, 2 prefers light.
constexpr unsigned int PORTAL_PREFERS_DARK = 1;
constexpr unsigned int PORTAL_PREFERS_LIGHT = 2;

ColorScheme scheme_from_palette()
{
    const int lightness = QGuiApplication::palette().color(QPalette::Window).lightness();
    return lightness < 128 ? ColorScheme::Dark : ColorScheme::Light;
}

} // namespace

ColorSchemeWatcher::ColorSchemeWatcher(QObject *parent, int answer_wait_ms)
    : QObject(parent), palette_scheme_(scheme_from_palette()), scheme_(palette_scheme_)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    // QtDBus finds a signal's argument types by name, and only registered names are found:
    // without this the change signal is never relayed, and nothing says so.
    qRegisterMetaType<QDBusVariant>();
    auto *portal = new PortalSettingsInterface(bus, this);
    portal->setTimeout(PORTAL_TIMEOUT_MS);
    connect(portal, &PortalSettingsInterface::SettingChanged, this, &ColorSchemeWatcher::_on_setting_changed);

    // The first answer is not waited for beyond a few milliseconds: a slow or stuck portal
    // must not hold up the window. A later answer corrects the scheme through the signal.
    QDBusPendingCall read = portal->asyncCall(QStringLiteral("Read"), APPEARANCE_NAMESPACE, COLOR_SCHEME_KEY);
    QElapsedTimer waited;
    waited.start();
    while (!read.isFinished() && waited.elapsed() < answer_wait_ms)
        QThread::msleep(1);
    if (read.isFinished()) {
        _take_answer(read, false);
        return;
    }
    auto *answer = new QDBusPendingCallWatcher(read, this);
    connect(answer, &QDBusPendingCallWatcher::finished, this, [this, answer] {
        _take_answer(*answer, true);
        answer->deleteLater();
    });
}

void ColorSchemeWatcher::_take_answer(const QDBusPendingCall &read, bool announce)
{
    const QDBusPendingReply<QDBusVariant> reply(read);
    // A change announced meanwhile is newer than this answer.
    if (!reply.isValid() || heard_change_)
        return;
    const ColorScheme scheme = _from_portal_value(reply.value().variant());
    if (announce)
        _set(scheme);
    else
        scheme_ = scheme;
}

void ColorSchemeWatcher::_on_setting_changed(const QString &name_space, const QString &key,
                                             const QDBusVariant &value)
{
    if (name_space != APPEARANCE_NAMESPACE || key != COLOR_SCHEME_KEY)
        return;
    heard_change_ = true;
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
