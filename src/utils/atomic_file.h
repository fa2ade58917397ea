#pragma once

#include <QByteArray>
#include <QString>

// Replaces the file at path with bytes through a temporary file in the same folder and
// a rename, so the old content stays whole until the new content is safely on disk. A
// symbolic link at path is followed; the file's permissions are kept. On failure the
// reason goes to *error and false is returned.
bool write_file_atomically(const QString &path, const QByteArray &bytes, QString *error);
