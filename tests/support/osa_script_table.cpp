/*
 * Feeds scripts to the osascript and osacompile entry points with string streams in place of
 * standard output and error. A data-driven test declares the columns and adds its rows;
 * check_osa_row() then fetches the current row, runs it through run_osa_script() and compares the
 * results.
 */
#include "osa_script_table.h"

#include "dry_run_actions.h"
#include "osa_commands.h"

#include <QRegularExpression>
#include <QtTest>

#include <sstream>

int compile_osa_script(const std::string &script, std::string &error)
{
    std::ostringstream err;
    const int status = osacompile_main({"-o", "/dev/null", "-e", script}, err);
    error = err.str();
    return status;
}

OsaRun run_osa_script(const QString &script, const QStringList &options, const QStringList &arguments)
{
    std::vector<std::string> args;
    for (const QString &o : options)
        args.push_back(o.toStdString());
    args.push_back("-e");
    args.push_back(script.toStdString());
    for (const QString &a : arguments)
        args.push_back(a.toStdString());
    std::ostringstream out;
    std::ostringstream err;
    DryRunActions actions(out);
    const int status = osascript_main(args, out, err, &actions);
    return {status, QString::fromStdString(out.str()), QString::fromStdString(err.str())};
}

void add_osa_script_columns()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("options");
    QTest::addColumn<QString>("arguments");
    QTest::addColumn<QString>("out");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("err");
}

void add_osa_row(const char *name, const QString &script, const QString &out, int status, const QString &err,
                 const QString &options, const QString &arguments)
{
    // The values must follow the column order of add_osa_script_columns(), not the parameter order
    // here. QTest checks only types, so two swapped QStrings would go unnoticed.
    QTest::newRow(name) << script << options << arguments << out << status << err;
}

void check_osa_row()
{
    QFETCH(QString, script);
    QFETCH(QString, options);
    QFETCH(QString, arguments);
    QFETCH(QString, out);
    QFETCH(int, status);
    QFETCH(QString, err);
    const OsaRun r = run_osa_script(script, options.split(' ', Qt::SkipEmptyParts),
                                    arguments.split(' ', Qt::SkipEmptyParts));
    // Compared before the status, because the first mismatch ends the function and the message
    // says more than a number.
    if (err.isEmpty())
        QCOMPARE(r.err, QString());
    else
        QVERIFY2(QRegularExpression(err).match(r.err).hasMatch(), qPrintable("stderr: " + r.err));
    QCOMPARE(r.status, status);
    // A failing row with an empty out leaves the output unchecked, while a succeeding one must
    // then print nothing. Otherwise a newline is added: "3" expects "3\n".
    if (status == 0 || !out.isEmpty())
        QCOMPARE(r.out, out.isEmpty() ? QString() : out + '\n');
}
