#include "utils/child_process.h"

#include "platform/child_ties.h"
#include "platform/cloexec_pipe.h"
#include "utils/script_stop.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <system_error>
#include <thread>
#include <vector>

#include <poll.h>
#include <pthread.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

using Clock = std::chrono::steady_clock;

// While the child runs, the pipes are polled in slices so that an exit is noticed
// even when something it started still holds them open.
constexpr int POLL_SLICE_MS = 20;
// How long a killed child may take to be reported gone.
constexpr auto KILLED_CHILD_WAIT = std::chrono::seconds(2);
// Reads taken once the child has exited: what it left behind, not a stream without end.
constexpr int DRAIN_READS = 64;

QString system_message(int error)
{
    return QString::fromStdString(std::generic_category().message(error));
}

bool reap(pid_t pid, int flags, int *status)
{
    for (;;) {
        const pid_t result = ::waitpid(pid, status, flags);
        if (result == pid)
            return true;
        if (result < 0 && errno == EINTR)
            continue;
        return false;
    }
}

int decode_status(int status)
{
    if (WIFEXITED(status))
        return WEXITSTATUS(status);
    if (WIFSIGNALED(status))
        return -WTERMSIG(status);
    return -1;
}

void close_fd(int &fd)
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

int milliseconds_until(Clock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return static_cast<int>(std::max<long long>(0, std::min<long long>(left, POLL_SLICE_MS)));
}

class PipeReader {
public:
    PipeReader(int output_fd, int error_fd, ChildRun &run)
        : fds_{{output_fd, POLLIN, 0}, {error_fd, POLLIN, 0}}, sinks_{&run.standard_output, &run.standard_error}
    {
    }
    ~PipeReader()
    {
        close_fd(fds_[0].fd);
        close_fd(fds_[1].fd);
    }
    PipeReader(const PipeReader &) = delete;
    PipeReader &operator=(const PipeReader &) = delete;

    bool open() const { return fds_[0].fd >= 0 || fds_[1].fd >= 0; }

    // Waits up to timeout_ms for output; false when nothing came.
    bool read_some(int timeout_ms)
    {
        const int ready = ::poll(fds_, 2, timeout_ms);
        if (ready <= 0)
            return ready < 0 && errno == EINTR;
        for (int i = 0; i < 2; ++i) {
            if (fds_[i].fd < 0 || fds_[i].revents == 0)
                continue;
            char buffer[65536];
            const ssize_t count = ::read(fds_[i].fd, buffer, sizeof buffer);
            if (count > 0)
                keep(i, buffer, static_cast<qsizetype>(count));
            else if (count == 0 || (errno != EINTR && errno != EAGAIN))
                close_fd(fds_[i].fd);
        }
        return true;
    }

    void mark_cuts()
    {
        for (int i = 0; i < 2; ++i) {
            if (cut_[i])
                sinks_[i]->append(CHILD_OUTPUT_CUT_MARK);
        }
    }

private:
    void keep(int stream, const char *bytes, qsizetype count)
    {
        QByteArray &sink = *sinks_[stream];
        const qsizetype room = std::max<qsizetype>(0, CHILD_OUTPUT_LIMIT - sink.size());
        if (count > room)
            cut_[stream] = true;
        sink.append(bytes, std::min(count, room));
    }

    pollfd fds_[2];
    QByteArray *sinks_[2];
    bool cut_[2] = {false, false};
};

pid_t spawn(const QString &program, const QStringList &arguments, int output_fd, int error_fd, int *error)
{
    const QByteArray path = QFile::encodeName(program);
    std::vector<QByteArray> words{path};
    for (const QString &argument : arguments)
        words.push_back(argument.toUtf8());
    std::vector<char *> argv;
    for (QByteArray &word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    // The child reports a failed exec here; a successful one closes it.
    int report[2];
    if (!open_cloexec_pipe(report)) {
        *error = errno;
        return -1;
    }
    // No handler of the program's may run in the child, which shares its memory until exec.
    sigset_t all_signals;
    sigset_t old_mask;
    sigfillset(&all_signals);
    ::pthread_sigmask(SIG_SETMASK, &all_signals, &old_mask);
    const pid_t parent = ::getpid();
    const pid_t pid = ::vfork();
    if (pid == 0) {
        for (int signal_number = 1; signal_number < NSIG; ++signal_number) {
            struct sigaction action {};
            if (::sigaction(signal_number, nullptr, &action) != 0 || action.sa_handler == SIG_DFL)
                continue;
            // The program ignores these for its own writes; a script gets the default.
            if (action.sa_handler != SIG_IGN || signal_number == SIGPIPE || signal_number == SIGXFSZ) {
                action.sa_handler = SIG_DFL;
                action.sa_flags = 0;
                ::sigaction(signal_number, &action, nullptr);
            }
        }
        ::setpgid(0, 0);
        tie_child_to_parent(parent);
        ::dup2(output_fd, STDOUT_FILENO);
        ::dup2(error_fd, STDERR_FILENO);
        close_inherited_descriptors(report[1]);
        sigset_t no_signals;
        sigemptyset(&no_signals);
        ::sigprocmask(SIG_SETMASK, &no_signals, nullptr);
        ::execve(path.constData(), argv.data(), environ);
        const int failure = errno;
        [[maybe_unused]] const ssize_t written = ::write(report[1], &failure, sizeof failure);
        ::_exit(127);
    }
    *error = pid < 0 ? errno : 0;
    ::pthread_sigmask(SIG_SETMASK, &old_mask, nullptr);
    ::close(report[1]);
    int failure = 0;
    ssize_t got = -1;
    do {
        got = pid > 0 ? ::read(report[0], &failure, sizeof failure) : 0;
    } while (got < 0 && errno == EINTR);
    ::close(report[0]);
    if (got == static_cast<ssize_t>(sizeof failure)) {
        *error = failure;
        reap(pid, 0, nullptr);
        return -1;
    }
    return pid;
}

// Collects the child if it has ended; it leaves the list of running children first,
// since once collected its number may be given to another process.
bool collect(pid_t pid, int flags, int *status)
{
    siginfo_t info{};
    info.si_pid = 0;
    if (::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOWAIT | flags) != 0 || info.si_pid == 0)
        return false;
    untrack_script_child(pid);
    return reap(pid, 0, status);
}

// Output pipes reach end of file when the child exits, a moment before it can be
// collected; the pauses start tiny so a quick child costs next to nothing.
bool wait_for_exit(pid_t pid, Clock::time_point deadline, int *status)
{
    auto pause = std::chrono::microseconds(20);
    for (;;) {
        if (collect(pid, WNOHANG, status))
            return true;
        if (Clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(pause);
        pause = std::min<std::chrono::microseconds>(pause * 2, std::chrono::milliseconds(10));
    }
}

class WaitpidExit : public ChildExit {
public:
    explicit WaitpidExit(pid_t pid) : _pid(pid) {}
    bool poll(int *status) override { return collect(_pid, WNOHANG, status); }
    bool wait_until(Clock::time_point deadline, int *status) override
    {
        return wait_for_exit(_pid, deadline, status);
    }

private:
    pid_t _pid;
};

} // namespace

ChildRun run_child_process(const QString &program, const QStringList &arguments, std::chrono::milliseconds limit)
{
    ChildRun run;
    if (scripts_ended()) {
        run.error = QStringLiteral("the program is quitting");
        return run;
    }
    int output_pipe[2];
    int error_pipe[2];
    if (!open_cloexec_pipe(output_pipe)) {
        run.error = system_message(errno);
        return run;
    }
    if (!open_cloexec_pipe(error_pipe)) {
        run.error = system_message(errno);
        close_fd(output_pipe[0]);
        close_fd(output_pipe[1]);
        return run;
    }

    int spawn_error = 0;
    const pid_t pid = spawn(program, arguments, output_pipe[1], error_pipe[1], &spawn_error);
    close_fd(output_pipe[1]);
    close_fd(error_pipe[1]);
    if (pid < 0) {
        close_fd(output_pipe[0]);
        close_fd(error_pipe[0]);
        run.error = QStringLiteral("cannot start %1: %2").arg(program, system_message(spawn_error));
        return run;
    }
    WaitpidExit exit(pid);
    return watch_child(pid, output_pipe[0], error_pipe[0], limit, exit);
}

ChildRun watch_child(int pid, int output_fd, int error_fd, std::chrono::milliseconds limit, ChildExit &exit)
{
    ChildRun run;
    PipeReader reader(output_fd, error_fd, run);
    // Quitting may have begun while the child was being started.
    if (!track_script_child(pid)) {
        ::kill(-pid, SIGKILL);
        int status = 0;
        exit.wait_until(Clock::now() + KILLED_CHILD_WAIT, &status);
        run.error = QStringLiteral("the program is quitting");
        return run;
    }
    const Clock::time_point deadline = Clock::now() + limit;
    int status = 0;
    bool exited = false;
    while (reader.open() && !exited) {
        if (Clock::now() >= deadline)
            break;
        if (!reader.read_some(milliseconds_until(deadline)))
            exited = exit.poll(&status);
    }
    for (int reads = 0; exited && reader.open() && reads < DRAIN_READS && reader.read_some(0); ++reads) {
    }
    if (!exited)
        exited = exit.wait_until(deadline, &status);
    reader.mark_cuts();
    // Before the child is collected: once collected its number may be given to another.
    untrack_script_child(pid);
    if (!exited) {
        ::kill(-pid, SIGKILL);
        ::kill(pid, SIGKILL);
        exit.wait_until(Clock::now() + KILLED_CHILD_WAIT, &status);
        run.outcome = ChildRun::Outcome::TimedOut;
        return run;
    }
    run.outcome = ChildRun::Outcome::Exited;
    run.exit_status = decode_status(status);
    return run;
}
