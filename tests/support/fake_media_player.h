#pragma once

#include <QDBusVirtualObject>
#include <QString>
#include <QStringList>

// Stands in for a media player's MPRIS object: records method calls and property changes and
// answers its properties.
class FakeMediaPlayer : public QDBusVirtualObject {
    Q_OBJECT

public:
    // "PlayPause", "Next", "Quit", "Volume=0.5", "SetPosition=/track/1,2500000",
    // "OpenUri=spotify:track:1", "Shuffle=true", "LoopStatus=Playlist", ...
    QStringList calls;
    double volume = 0.25;
    QString status = QStringLiteral("Playing");  // PlaybackStatus
    QVariantMap metadata;                          // Metadata
    qlonglong position = 0;                        // Position, in microseconds
    bool shuffle = false;                          // Shuffle
    QString loop_status = QStringLiteral("None");  // LoopStatus

    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override;
    QString introspect(const QString &path) const override;

private:
    bool property_message(const QDBusMessage &message, const QDBusConnection &connection);
};
