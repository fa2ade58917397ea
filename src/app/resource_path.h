#pragma once

#include <QString>

// Full path of a file shipped with the program, such as "assets/Logo_Grey.svg".
// Looks beside an installed program (<prefix>/share/korvane) first, then next to the
// program's own folder, which is where the build tree keeps the assets. The file
// itself is not checked; callers do that.
QString resource_path(const QString &relative_path);

// The same for a program living in `program_dir`.
QString resource_path_for(const QString &program_dir, const QString &relative_path);
