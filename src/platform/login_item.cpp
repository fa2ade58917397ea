/*
 * Turns start at login on and off by writing or removing one file, whose path and contents come
 * from the platform's functions. Nothing is cached: the state is read from the disk at each call.
 */
#include "platform/login_item.h"

#include "utils/atomic_file.h"
#include "utils/console.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

bool login_item_enabled()
{
    return QFileInfo::exists(login_item_path());
}

bool set_login_item_enabled(bool enabled)
{
    const QString path = login_item_path();
    if (!enabled) {
        QFile file(path);
        // A file that is already gone counts as success, so turning the setting off twice is
        // harmless.
        if (!file.exists() || file.remove())
            return true;
        print_line(QStringLiteral("[Controller] Could not turn off Start at Login: %1: %2")
                       .arg(path, file.errorString()));
        return false;
    }
    const QString folder = QFileInfo(path).absolutePath();
    // This text is reported only when mkpath fails, since the write that could replace it is then
    // skipped.
    QString error = QStringLiteral("cannot create the folder");
    if (QDir().mkpath(folder)
        && write_file_atomically(path, login_item_contents(QCoreApplication::applicationFilePath()), &error))
        return true;
    print_line(QStringLiteral("[Controller] Could not turn on Start at Login: %1: %2").arg(path, error));
    return false;
}
