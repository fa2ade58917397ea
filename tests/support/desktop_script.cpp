#include "desktop_script.h"

#include "osa_commands.h"

#include <sstream>

std::pair<int, QString> run_desktop_script(const QString &script, QString *out)
{
    std::ostringstream printed;
    std::ostringstream err;
    const int status = osascript_main({"-e", script.toStdString()}, printed, err);
    if (out)
        *out = QString::fromStdString(printed.str()).trimmed();
    return {status, QString::fromStdString(err.str())};
}
