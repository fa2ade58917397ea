#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <chrono>

// What a run keeps of each output stream; the rest is read and thrown away, and the
// kept part ends with CHILD_OUTPUT_CUT_MARK.
inline constexpr qsizetype CHILD_OUTPUT_LIMIT = 64 * 1024;
inline constexpr char CHILD_OUTPUT_CUT_MARK[] = "\n[output cut at 64 KiB]";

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
// output and error captured, no other descriptor of the program's. The child leads a
// process group of its own; when the limit passes the whole group is killed, so nothing
// it started lives on. It is killed too when the calling thread ends (the program crashed).
ChildRun run_child_process(const QString &program, const QStringList &arguments,
                           std::chrono::milliseconds limit);

// How the end of a child is learnt: waitpid for a child of ours, a message for a child
// that the warm runner made.
class ChildExit {
public:
    virtual ~ChildExit() = default;
    // The wait status when the child has ended, without waiting.
    virtual bool poll(int *status) = 0;
    virtual bool wait_until(std::chrono::steady_clock::time_point deadline, int *status) = 0;
};

// Follows a started child that leads a process group of its own: reads its output and
// error from the two pipe ends (and closes them) until it ends, or kills its whole group
// when the limit passes. Quitting ends it with its group (end_all_scripts).
ChildRun watch_child(int pid, int output_fd, int error_fd, std::chrono::milliseconds limit, ChildExit &exit);
