#pragma once

#include <QByteArray>
#include <QString>

// Keeps a profile that the program cannot use as it is beside it, as
// "<name>.broken-<hash of its content>", so that the same content is kept once however
// often it is loaded. `content` holds the whole file when the caller has read it; a
// file too large to have been read is copied in one pass that hashes as it goes, and
// one the program may not read is kept as a second link to it. Returns the copy's path,
// or empty text with the reason in *error.
QString keep_broken_copy(const QString &path, const QByteArray *content, QString *error);

// Moves the file at path out of the way, as a kept copy, so that a new profile can take
// its place; a file already kept under a copy's name with the same content is simply
// removed. Returns the copy's path, or empty text with the reason in *error.
QString set_broken_file_aside(const QString &path, QString *error);
