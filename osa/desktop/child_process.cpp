/*
 * Runs programs with execvp in two ways: collecting their output under a time limit, or detached
 * so that they outlive the caller. Both use a close-on-exec report pipe, through which a child
 * whose exec fails sends its errno. A successful exec closes the pipe, so the parent reads end of
 * file and knows the program started. Both ways reap their direct child before returning.
 */
#include "child_process.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The result points into the strings of argv, so argv must outlive it unchanged. execvp finds the
// end of the list by the closing null pointer.
std::vector<char *> c_argv(const std::vector<std::string> &argv)
{
    std::vector<char *> out;
    for (const std::string &a : argv)
        out.push_back(const_cast<char *>(a.c_str()));
    out.push_back(nullptr);
    return out;
}

void redirect_to_null(int fd, int flags)
{
    const int null = open("/dev/null", flags);
    if (null >= 0) {
        dup2(null, fd);
        close(null);
    }
}

// Reads the errno a child reports when exec fails; 0 once exec succeeded (the pipe closes).
int read_exec_error(int fd)
{
    int code = 0;
    ssize_t n = 0;
    do {
        n = read(fd, &code, sizeof code);
    } while (n < 0 && errno == EINTR);
    close(fd);
    return n == static_cast<ssize_t>(sizeof code) ? code : 0;
}

[[noreturn]] void exec_or_report(const std::vector<char *> &args, int report_fd)
{
    execvp(args[0], args.data());
    // Saved first, since write may change errno. Leaving by _exit matters because a vfork child
    // shares the parent's memory and must not run its exit handlers.
    const int code = errno;
    const ssize_t ignored = write(report_fd, &code, sizeof code);
    static_cast<void>(ignored);
    _exit(127);
}

int wait_status(pid_t pid)
{
    int raw = 0;
    while (waitpid(pid, &raw, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(raw))
        return WEXITSTATUS(raw);
    // A child ended by SIGKILL (9) gives 137.
    if (WIFSIGNALED(raw))
        return 128 + WTERMSIG(raw);
    return -1;
}

} // namespace

ChildProcess::Result ChildProcess::run(const std::vector<std::string> &argv, int timeout_ms)
{
    Result result;
    int out_pipe[2];
    int err_pipe[2];
    int report[2];
    if (argv.empty() || pipe2(out_pipe, O_CLOEXEC) != 0) {
        result.error = argv.empty() ? EINVAL : errno;
        return result;
    }
    if (pipe2(err_pipe, O_CLOEXEC) != 0 || pipe2(report, O_CLOEXEC) != 0) {
        result.error = errno;
        close(out_pipe[0]);
        close(out_pipe[1]);
        return result;
    }
    // Built before vfork, since the child shares this memory and must not allocate.
    const std::vector<char *> args = c_argv(argv);
    const pid_t parent = getpid();
    // vfork: copying this process's page tables costs more than the shell's whole start,
    // and a trigger waits for it. The child only makes system calls until exec.
    const pid_t pid = vfork();
    if (pid == 0) {
        // The child stays in our process group: whoever ends a script by its group (the
        // time limit, quitting) then ends the shell and everything it started too.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        // If the parent died before prctl took effect, no signal would come, so the child checks
        // and leaves.
        if (getppid() != parent)
            _exit(127);
        redirect_to_null(STDIN_FILENO, O_RDONLY);
        // The copies dup2 makes lack close-on-exec, so they stay open in the program while the
        // original pipe ends close.
        dup2(out_pipe[1], STDOUT_FILENO);
        dup2(err_pipe[1], STDERR_FILENO);
        exec_or_report(args, report[1]);
    }
    // A write end left open here would keep the reads below from ever reaching end of file.
    close(out_pipe[1]);
    close(err_pipe[1]);
    close(report[1]);
    if (pid < 0) {
        result.error = errno;
        close(out_pipe[0]);
        close(err_pipe[0]);
        close(report[0]);
        return result;
    }
    const int exec_error = read_exec_error(report[0]);
    if (exec_error != 0) {
        close(out_pipe[0]);
        close(err_pipe[0]);
        wait_status(pid);
        result.error = exec_error;
        return result;
    }
    result.started = true;

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
    pollfd fds[2] = {{out_pipe[0], POLLIN, 0}, {err_pipe[0], POLLIN, 0}};
    std::string *sinks[2] = {&result.out, &result.err};
    int open_count = 2;
    while (open_count > 0) {
        int wait_ms = -1;
        if (timeout_ms >= 0) {
            // Rounded down to whole milliseconds: less than 1 ms left counts as run out, and a
            // limit of 0 kills at the first pass.
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now()).count();
            if (left <= 0) {
                result.timed_out = true;
                kill(pid, SIGKILL);
                break;
            }
            wait_ms = static_cast<int>(left);
        }
        const int ready = poll(fds, 2, wait_ms);
        if (ready < 0 && errno != EINTR)
            break;
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR)))
                continue;
            char buffer[4096];
            const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
            if (n > 0) {
                sinks[i]->append(buffer, static_cast<std::size_t>(n));
            } else if (n == 0 || errno != EINTR) {
                close(fds[i].fd);
                // poll skips negative descriptors, so the other pipe can go on alone.
                fds[i].fd = -1;
                --open_count;
            }
        }
    }
    for (pollfd &fd : fds)
        if (fd.fd >= 0)
            close(fd.fd);
    result.status = wait_status(pid);
    return result;
}

int ChildProcess::start_detached(const std::vector<std::string> &argv)
{
    if (argv.empty())
        return EINVAL;
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0)
        return errno;
    const std::vector<char *> args = c_argv(argv);
    const pid_t pid = fork();
    if (pid == 0) {
        close(report[0]);
        setsid();
        // The second fork means the program is not our child, so we need not reap it, and not a
        // session leader, so opening a terminal does not make that its controlling one.
        if (fork() != 0)
            _exit(0);
        redirect_to_null(STDIN_FILENO, O_RDONLY);
        redirect_to_null(STDOUT_FILENO, O_WRONLY);
        redirect_to_null(STDERR_FILENO, O_WRONLY);
        exec_or_report(args, report[1]);
    }
    close(report[1]);
    if (pid < 0) {
        const int code = errno;
        close(report[0]);
        return code;
    }
    const int code = read_exec_error(report[0]);
    // Reaps the middle child; the program itself runs on.
    wait_status(pid);
    return code;
}
