#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <chrono>

// What became of one child process started by run_child_process.
struct ChildRun {
    enum class Outcome { Exited, TimedOut, Failed };
    Outcome outcome = Outcome::Failed;
    // The exit code, or minus the signal number that ended the child.
    int exit_status = -1;
    QByteArray standard_output;
    QByteArray standard_error;
    // Why the child could not be run (Outcome::Failed).
    QString error;
};

// Runs program with arguments (no shell), standard input and environment inherited,
// output and error captured. The child leads a process group of its own; when the
// limit passes the whole group is killed, so nothing it started lives on.
ChildRun run_child_process(const QString &program, const QStringList &arguments,
                           std::chrono::milliseconds limit);
