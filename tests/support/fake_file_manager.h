#pragma once

#include <QDBusVirtualObject>
#include <QStringList>

// Stands in for the desktop's file manager (org.freedesktop.FileManager1): records each call
// as "ShowItems file:///a file:///b", and answers it.
class FakeFileManager : public QDBusVirtualObject {
    Q_OBJECT

public:
    QStringList calls;

    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override;
    QString introspect(const QString &path) const override;
};
