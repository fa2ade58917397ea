#pragma once

#include <QDBusVirtualObject>
#include <QStringList>

// Stands in for the desktop's notification service and remembers what it was asked to show.
class FakeNotifications : public QDBusVirtualObject {
    Q_OBJECT

public:
    // One entry per notification: "app|summary|body".
    QStringList shown;
    // The bus name of the connection each notification came from.
    QStringList senders;

    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override;
    QString introspect(const QString &path) const override;
};
