#include "utils/warm_runner.h"

#include "platform/child_ties.h"
#include "platform/cloexec_pipe.h"
#include "utils/warm_runner_protocol.h"

#include <QFile>

#include <cerrno>
#include <csignal>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

using Clock = std::chrono::steady_clock;

// The runner's end of the socket, as the runner is told to find it.
constexpr int RUNNER_SOCKET_FD = 3;

void close_pair(int fds[2])
{
    ::close(fds[0]);
    ::close(fds[1]);
}

// Enough for notes that follow each other closely; more are made when asked for.
constexpr std::size_t PIPES_AHEAD = 2;

} // namespace

// The end of a child of the runner, as the runner reports it.
class WarmRunner::Exit : public ChildExit {
public:
    Exit(WarmRunner &runner, std::shared_ptr<Pending> pending) : _runner(runner), _pending(std::move(pending)) {}

    bool poll(int *status) override
    {
        std::lock_guard<std::mutex> hold(_runner._mutex);
        return _ended(status);
    }

    bool wait_until(Clock::time_point deadline, int *status) override
    {
        std::unique_lock<std::mutex> hold(_runner._mutex);
        _runner._changed.wait_until(hold, deadline, [this] { return _pending->status || _pending->runner_gone; });
        return _ended(status);
    }

private:
    bool _ended(int *status)
    {
        if (_pending->status) {
            *status = *_pending->status;
            return true;
        }
        if (_pending->runner_gone) {
            // Its exit can no longer be learnt: the script ends here, as if killed.
            ::kill(-*_pending->pid, SIGKILL);
            *status = SIGKILL;
            return true;
        }
        return false;
    }

    WarmRunner &_runner;
    std::shared_ptr<Pending> _pending;
};

WarmRunner::WarmRunner(QString runner_path) : _path(std::move(runner_path))
{
}

bool WarmRunner::_start_locked()
{
    int pair[2];
    if (::socketpair(AF_UNIX, warm_runner::SOCKET_TYPE | SOCK_CLOEXEC, 0, pair) != 0)
        return false;
    // A request is one packet, which must fit the sending buffer; the system may give less,
    // and a request larger than it is then run by the program itself.
    const int buffer_bytes = warm_runner::SEND_BUFFER_BYTES;
    ::setsockopt(pair[0], SOL_SOCKET, SO_SNDBUF, &buffer_bytes, sizeof buffer_bytes);
    // Above the number it is given as, so that dup2 really copies it without close-on-exec.
    const int runner_end = ::fcntl(pair[1], F_DUPFD_CLOEXEC, RUNNER_SOCKET_FD + 1);
    ::close(pair[1]);
    if (runner_end < 0) {
        ::close(pair[0]);
        return false;
    }

    const QByteArray path = QFile::encodeName(_path);
    QByteArray fd_text = QByteArray::number(RUNNER_SOCKET_FD);
    char *argv[] = {const_cast<char *>(path.constData()), fd_text.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, runner_end, RUNNER_SOCKET_FD);
    spawn_closes_descriptors_from(&actions, RUNNER_SOCKET_FD + 1);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t no_signals;
    sigemptyset(&no_signals);
    // The program ignores the file-size signal for its saves; the runner's scripts get the default.
    sigset_t default_signals;
    sigemptyset(&default_signals);
    sigaddset(&default_signals, SIGXFSZ);
    // A group of its own: a signal to the program's group (a crash handler, kill -- -PGID)
    // leaves the runner, which then sees the program gone and ends every script.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    posix_spawnattr_setpgroup(&attributes, 0);
    posix_spawnattr_setsigmask(&attributes, &no_signals);
    posix_spawnattr_setsigdefault(&attributes, &default_signals);
    // The runner gets exactly the variables it is later compared with.
    std::vector<const char *> environment;
    for (char **variable = environ; variable && *variable; ++variable)
        environment.push_back(*variable);
    environment.push_back(nullptr);
    pid_t pid = -1;
    const int error = posix_spawn(&pid, path.constData(), &actions, &attributes, argv,
                                  const_cast<char *const *>(environment.data()));
    environment.pop_back();
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    ::close(runner_end);
    if (error != 0) {
        ::close(pair[0]);
        return false;
    }
    const int socket = pair[0];
    try {
        std::thread([this, socket] {
            // The first requests' pipes are made here, not on the thread that starts the runner
            // (the window's, at start-up).
            for (std::size_t n = 0; n < PIPES_AHEAD; ++n)
                _make_pipes_ahead();
            _read_replies(socket);
        }).detach();
    } catch (const std::system_error &) {
        ::close(socket);
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        return false;
    }
    _socket = socket;
    _runner_pid = pid;
    _runner_environment = std::move(environment);
    return true;
}

bool WarmRunner::_send_locked(std::uint64_t id, const QStringList &arguments, int output_fd, int error_fd)
{
    std::string payload;
    for (const QString &argument : arguments) {
        const QByteArray bytes = argument.toUtf8();
        warm_runner::append_string(payload, {bytes.constData(), static_cast<std::size_t>(bytes.size())});
    }
    // The environment as a started tool would inherit it now, unless it is the runner's.
    // setenv and unsetenv never reuse a variable's string, so the same addresses are the
    // same variables; only putenv's caller could change one in place, and nothing here does.
    std::uint32_t variables = 0;
    std::size_t unchanged = 0;
    while (environ && unchanged < _runner_environment.size() && environ[unchanged] == _runner_environment[unchanged])
        ++unchanged;
    const bool runner_environment =
        environ && unchanged == _runner_environment.size() && environ[unchanged] == nullptr;
    if (!runner_environment)
        for (char **variable = environ; variable && *variable; ++variable, ++variables)
            warm_runner::append_string(payload, *variable);
    if (payload.size() > warm_runner::MAX_PAYLOAD) {
        errno = EMSGSIZE;
        return false;
    }
    const warm_runner::Request request{id, static_cast<std::uint32_t>(arguments.size()), variables,
                                       static_cast<std::uint32_t>(payload.size()),
                                       runner_environment ? warm_runner::RUNNER_ENVIRONMENT : 0};

    const int fds[2] = {output_fd, error_fd};
    return warm_runner::send_request(_socket, request, fds, payload.data());
}

void WarmRunner::_read_replies(int socket)
{
    for (;;) {
        warm_runner::Reply reply{};
        if (!warm_runner::read_fully(socket, &reply, sizeof reply))
            break;
        std::lock_guard<std::mutex> hold(_mutex);
        const auto found = _pending.find(reply.id);
        if (found == _pending.end())
            continue;
        Pending &pending = *found->second;
        if (reply.kind == warm_runner::STARTED)
            pending.pid = reply.value;
        else if (reply.kind == warm_runner::EXITED)
            pending.status = reply.value;
        else
            pending.failure = reply.value;
        _changed.notify_all();
    }
    _runner_gone(socket);
}

void WarmRunner::_runner_gone(int socket)
{
    pid_t runner = -1;
    {
        std::lock_guard<std::mutex> hold(_mutex);
        if (_socket == socket) {
            ::shutdown(_socket, SHUT_RDWR);
            _socket = -1;
            runner = _runner_pid;
            _runner_pid = -1;
        }
        for (auto &entry : _pending)
            entry.second->runner_gone = true;
        _changed.notify_all();
    }
    ::close(socket);
    if (runner > 0) {
        ::kill(runner, SIGKILL);
        ::waitpid(runner, nullptr, 0);
    }
}

void WarmRunner::start()
{
    std::lock_guard<std::mutex> hold(_mutex);
    if (_socket < 0)
        _start_locked();
}

void WarmRunner::stop()
{
    std::lock_guard<std::mutex> hold(_mutex);
    if (_socket >= 0)
        ::shutdown(_socket, SHUT_RDWR);
}

std::optional<ChildRun> WarmRunner::run(const QStringList &arguments, std::chrono::milliseconds limit)
{
    const std::optional<Request> request = send(arguments);
    if (!request)
        return std::nullopt;
    return finish(*request, limit);
}

// None when either pipe cannot be made.
std::optional<WarmRunner::Pipes> WarmRunner::_new_pipes()
{
    Pipes pipes;
    if (!open_cloexec_pipe(pipes.output))
        return std::nullopt;
    if (!open_cloexec_pipe(pipes.errors)) {
        close_pair(pipes.output);
        return std::nullopt;
    }
    return pipes;
}

std::optional<WarmRunner::Pipes> WarmRunner::_take_pipes()
{
    {
        std::lock_guard<std::mutex> hold(_mutex);
        if (!_pipes_ahead.empty()) {
            const Pipes pipes = _pipes_ahead.back();
            _pipes_ahead.pop_back();
            return pipes;
        }
    }
    return _new_pipes();
}

void WarmRunner::_make_pipes_ahead()
{
    {
        std::lock_guard<std::mutex> hold(_mutex);
        if (_pipes_ahead.size() >= PIPES_AHEAD)
            return;
    }
    if (const std::optional<Pipes> pipes = _new_pipes()) {
        std::lock_guard<std::mutex> hold(_mutex);
        _pipes_ahead.push_back(*pipes);
    }
}

std::optional<WarmRunner::Request> WarmRunner::send(const QStringList &arguments)
{
    std::optional<Pipes> pipes = _take_pipes();
    if (!pipes)
        return std::nullopt;
    int *output_pipe = pipes->output;
    int *error_pipe = pipes->errors;
    Request request;
    request.pending = std::make_shared<Pending>();
    bool sent = false;
    {
        std::lock_guard<std::mutex> hold(_mutex);
        if (_socket >= 0 || _start_locked()) {
            request.id = _next_id++;
            _pending[request.id] = request.pending;
            sent = _send_locked(request.id, arguments, output_pipe[1], error_pipe[1]);
            const int failure = errno;
            if (!sent) {
                _pending.erase(request.id);
                // A runner that does not take requests is restarted at the next run; a
                // request too large for a packet is only this script's, run without it.
                if (failure != EMSGSIZE)
                    ::shutdown(_socket, SHUT_RDWR);
            }
        }
    }
    ::close(output_pipe[1]);
    ::close(error_pipe[1]);
    if (!sent) {
        ::close(output_pipe[0]);
        ::close(error_pipe[0]);
        return std::nullopt;
    }
    request.output_fd = output_pipe[0];
    request.error_fd = error_pipe[0];
    return request;
}

std::optional<ChildRun> WarmRunner::finish(const Request &request, std::chrono::milliseconds limit)
{
    const auto forget = [&] {
        std::lock_guard<std::mutex> hold(_mutex);
        _pending.erase(request.id);
    };
    const std::shared_ptr<Pending> &pending = request.pending;
    std::optional<int> pid;
    std::optional<int> failure;
    bool gone = false;
    {
        std::unique_lock<std::mutex> hold(_mutex);
        _changed.wait_until(hold, Clock::now() + limit,
                            [&] { return pending->pid || pending->failure || pending->runner_gone; });
        pid = pending->pid;
        failure = pending->failure;
        gone = pending->runner_gone;
    }
    if (!pid) {
        forget();
        ::close(request.output_fd);
        ::close(request.error_fd);
        if (gone)
            return std::nullopt;
        ChildRun failed;
        failed.error = failure ? QStringLiteral("cannot start a script: %1")
                                     .arg(QString::fromStdString(std::generic_category().message(*failure)))
                               : QStringLiteral("the script runner did not answer");
        return failed;
    }
    Exit exit(*this, pending);
    ChildRun run = watch_child(*pid, request.output_fd, request.error_fd, limit, exit);
    forget();
    // The next request's pipes, while nothing waits for them.
    _make_pipes_ahead();
    return run;
}
