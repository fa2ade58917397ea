#pragma once

#include <QByteArray>
#include <QString>

// Starting the program when the user logs in, in the background: the tray icon only,
// the window one click away. The setting is one file of the desktop's own, so that
// the desktop's session settings show and change the same thing.

// The file whose presence means "start at login".
QString login_item_path();

// What that file holds for the program at `program_path`.
QByteArray login_item_contents(const QString &program_path);

// Whether the file is there now.
bool login_item_enabled();

// Writes the file for the running program, or removes it. On failure a tagged line is
// printed and false returned; the file is then as it was.
bool set_login_item_enabled(bool enabled);
