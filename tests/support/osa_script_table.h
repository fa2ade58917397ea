#pragma once

#include <QString>
#include <QStringList>

#include <string>

// Language suites are tables of script -> printed result, exit status and a pattern for
// standard error. Scripts run in-process through osascript_main with the dry-run printer.
struct OsaRun {
    int status = 0;
    QString out;
    QString err;
};

// `options` go before "-e script", `arguments` after it (they reach `on run argv`).
OsaRun run_osa_script(const QString &script, const QStringList &options = {}, const QStringList &arguments = {});

// `osacompile -o /dev/null -e script` in-process, as the script runner's check calls it: the
// exit status, with standard error in `error`.
int compile_osa_script(const std::string &script, std::string &error);

// Columns: script, options (space-separated), arguments (space-separated), out, status, err
// (a regular expression; empty means standard error stays empty).
void add_osa_script_columns();
void add_osa_row(const char *name, const QString &script, const QString &out, int status = 0,
                 const QString &err = QString(), const QString &options = QString(),
                 const QString &arguments = QString());
// The body of a data-driven test over those columns.
void check_osa_row();
