#pragma once

#include "app/color_scheme.h"

#include <QObject>
#include <QString>

class QDBusPendingCall;
class QDBusVariant;
class QVariant;

// Tells the system's light or dark appearance and follows its changes. Uses Qt's own
// colour-scheme hint where Qt has one; otherwise asks the desktop portal over the
// session bus and listens for its changes, falling back to the lightness of the
// palette the platform gave the application before anything restyled it.
class ColorSchemeWatcher : public QObject {
    Q_OBJECT
public:
    // How long the constructor waits at most for the portal's first answer.
    static constexpr int ANSWER_WAIT_MS = 5;

    // Create it before the application palette is changed: the fallback reads it once.
    explicit ColorSchemeWatcher(QObject *parent = nullptr, int answer_wait_ms = ANSWER_WAIT_MS);

    ColorScheme current() const { return scheme_; }

signals:
    void color_scheme_changed(ColorScheme scheme);

private:
    void _set(ColorScheme scheme);
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
    // The portal's answer to the first question; `announce` when it comes after construction.
    void _take_answer(const QDBusPendingCall &read, bool announce);
    void _on_setting_changed(const QString &name_space, const QString &key, const QDBusVariant &value);
    ColorScheme _from_portal_value(const QVariant &value) const;

    ColorScheme palette_scheme_ = ColorScheme::Unknown;
    bool heard_change_ = false;
#endif
    ColorScheme scheme_ = ColorScheme::Unknown;
};
