#pragma once

#include <QByteArray>
#include <QString>

// Replaces the file at path with bytes, so that a failure at any moment leaves either
// the old or the new content whole. Symbolic links are followed to the real file at
// any depth, and the real file keeps its mode and owner. Normally the bytes go to a
// temporary file beside the real one and are renamed over it; when the folder refuses
// the temporary file (or its owner cannot be given to it) but the file itself is
// writable, the file is rewritten in place and its old content put back should that
// fail (its old content then stays in the file until the new one is whole). A file
// without write permission is never replaced. On failure the reason goes
// to *error and false is returned.
bool write_file_atomically(const QString &path, const QByteArray &bytes, QString *error);

// Replaces the file at path with bytes readable by the owner alone, through a temporary
// file and a rename, so a failure leaves the old or the new content whole. A symbolic
// link or anything but a regular file at path is left as it is and refused: its target
// is never written. On failure the reason goes to *error and false is returned.
bool write_private_file(const QString &path, const QByteArray &bytes, QString *error);

// The file that path names once every symbolic link on the way is followed; a dangling
// link gives the missing file it points at. Empty, with *error set, on a loop.
QString resolve_links(const QString &path, QString *error);

// Finishes an in-place rewrite of path that a kill cut off: the file keeps its new
// content when that was whole, and gets its old content back otherwise. True when the
// old content was put back. To be called before the file is read.
bool finish_interrupted_rewrite(const QString &path);

// For tests: called at each step of an in-place rewrite ("journal kept", "content
// written", "journal dropped"), so that a kill can be made at exactly that point.
void set_rewrite_step_hook(void (*hook)(const char *step));

// Removes the temporary files that interrupted saves of path left beside its real file.
void remove_stale_temporary_files(const QString &path);
