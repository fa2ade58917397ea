#pragma once

#include <QByteArray>
#include <QString>

// What a file held, read without ever blocking (a FIFO) and never past a cap (a link
// to /dev/zero, a file grown huge).
struct FileBytes {
    bool missing = false;
    bool regular = false;
    QByteArray bytes;
    QString error;
};

// Reads the regular file at path, at most max_bytes. `what` names the file in the
// reasons ("the profile path is a folder").
FileBytes read_bounded_file(const QString &path, qint64 max_bytes, const QString &what);
