/*
 * Writes two shell scripts into a temporary folder and makes them the program's script tools until
 * destruction, when the earlier paths return. The scripts run as separate processes, so what they
 * saw is passed back through log files in that folder, which runs and compiles read afresh on each
 * call.
 */
#include "fake_script_tools.h"

#include "utils/applescript.h"

#include <QFile>

namespace {

// Each run is one record ended by a NUL byte, so scripts may hold newlines.
const char *const RUNNER = "#!/bin/sh\nprintf '%s\\0' \"$2\" >> '%1/runs.log'\n";
// The call is logged before the script text in the fourth argument is checked, so failed compiles
// count too.
const char *const CHECKER = "#!/bin/sh\necho x >> '%1/compiles.log'\n"
                            "case \"$4\" in *INVALID*) echo 'syntax error' >&2; exit 1;; esac\n";

QString write_tool(const QString &dir, const QString &name, const char *body)
{
    const QString path = dir + QLatin1Char('/') + name;
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        // Only %1 is replaced, by the folder; printf's %s stays as it is.
        file.write(QString::fromLatin1(body).arg(dir).toUtf8());
        file.close();
        // A newly written file isn't executable, and without that bit it can't be started as a
        // program.
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    return path;
}

QByteArray read_all(const QString &path)
{
    QFile file(path);
    // A log that doesn't exist yet reads as empty, which means no runs and no compiles.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

FakeScriptTools::FakeScriptTools() : old_osascript_(osascript_path()), old_osacompile_(osacompile_path())
{
    set_script_tool_paths(write_tool(dir_.path(), QStringLiteral("osascript"), RUNNER),
                          write_tool(dir_.path(), QStringLiteral("osacompile"), CHECKER));
}

FakeScriptTools::~FakeScriptTools()
{
    set_script_tool_paths(old_osascript_, old_osacompile_);
}

QStringList FakeScriptTools::runs() const
{
    QStringList scripts;
    const QList<QByteArray> records = read_all(dir_.filePath(QStringLiteral("runs.log"))).split('\0');
    // Every record ends in NUL, so the last piece is always empty and is skipped: "a\0b\0" splits
    // into "a", "b" and "". An empty log gives one empty piece and so no runs.
    for (qsizetype i = 0; i + 1 < records.size(); ++i)
        scripts << QString::fromUtf8(records[i]);
    return scripts;
}

int FakeScriptTools::compiles() const
{
    return static_cast<int>(read_all(dir_.filePath(QStringLiteral("compiles.log"))).count('\n'));
}
