// The warm script runner: started once by the program, it forks a child per script that
// runs the script with the osascript stand-in's own entry point, so that no trigger
// pays for loading a program. It keeps no state a script could change: every child
// starts from the same untouched copy. The child for the next script is started ahead
// and, once warmed up, reads the next request from the program's socket itself, so that
// a trigger waits neither for a new process nor for a hand-over through the runner.
#include "dry_run_actions.h"
#include "osa_commands.h"
#include "utils/warm_runner_protocol.h"
#include "warm_services.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <poll.h>
#include <spawn.h>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/signalfd.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

using warm_runner::read_fully;
using warm_runner::Reply;
using warm_runner::Request;

// Where a spare finds its channel to the runner and the program's request socket.
constexpr int SPARE_CHANNEL_FD = 3;
constexpr int SPARE_REQUESTS_FD = 4;
// A spare says it is warmed up; the runner then stops reading requests and lets it take
// the next one. The spare answers with the id of the request it took.
constexpr char SPARE_READY = 'R';
constexpr char SPARE_GO = 'G';

constexpr int SPARE_AFTER_IDLE_MS = 30;

bool write_fully(int fd, const void *buffer, std::size_t size)
{
    const auto *bytes = static_cast<const char *>(buffer);
    while (size > 0) {
        const ssize_t count = ::write(fd, bytes, size);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return false;
        bytes += count;
        size -= static_cast<std::size_t>(count);
    }
    return true;
}

void send_reply(int socket, std::uint64_t id, std::int32_t kind, std::int32_t value)
{
    const Reply reply{id, kind, value};
    write_fully(socket, &reply, sizeof reply);
}

// Reads the header and the two pipes sent with it. False at end of stream or on a
// malformed request, after which the program is gone or confused: the runner ends.
bool read_header(int socket, Request &request, int fds[2])
{
    fds[0] = fds[1] = -1;
    char control[CMSG_SPACE(2 * sizeof(int))];
    auto *bytes = reinterpret_cast<char *>(&request);
    std::size_t got = 0;
    while (got < sizeof request) {
        iovec part{bytes + got, sizeof request - got};
        msghdr message{};
        message.msg_iov = &part;
        message.msg_iovlen = 1;
        message.msg_control = control;
        message.msg_controllen = sizeof control;
        const ssize_t count = ::recvmsg(socket, &message, MSG_CMSG_CLOEXEC);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return false;
        for (cmsghdr *header = CMSG_FIRSTHDR(&message); header; header = CMSG_NXTHDR(&message, header)) {
            if (header->cmsg_level == SOL_SOCKET && header->cmsg_type == SCM_RIGHTS
                && header->cmsg_len == CMSG_LEN(2 * sizeof(int)))
                std::memcpy(fds, CMSG_DATA(header), 2 * sizeof(int));
        }
        got += static_cast<std::size_t>(count);
    }
    return fds[0] >= 0 && fds[1] >= 0 && request.payload_bytes <= warm_runner::MAX_PAYLOAD;
}

bool read_payload(int socket, const Request &request, std::string &payload)
{
    payload.assign(request.payload_bytes, '\0');
    return read_fully(socket, payload.data(), payload.size());
}

bool parse_strings(const std::string &payload, const Request &request, std::vector<std::string> &arguments,
                   std::vector<std::string> &environment)
{
    std::size_t at = 0;
    for (std::uint32_t i = 0; i < request.argument_count + request.environment_count; ++i) {
        std::uint32_t length = 0;
        if (at + sizeof length > payload.size())
            return false;
        std::memcpy(&length, payload.data() + at, sizeof length);
        at += sizeof length;
        if (length > payload.size() - at)
            return false;
        (i < request.argument_count ? arguments : environment).emplace_back(payload, at, length);
        at += length;
    }
    return at == payload.size();
}

// One request as it came: the header with its pipes, the payload as sent (to hand on to a
// spare as it is) and the strings read from it.
struct Incoming {
    Request request{};
    int fds[2] = {-1, -1};
    std::string payload;
    std::vector<std::string> arguments;
    std::vector<std::string> environment;
};

bool read_request(int socket, Incoming &in)
{
    return read_header(socket, in.request, in.fds) && read_payload(socket, in.request, in.payload)
        && parse_strings(in.payload, in.request, in.arguments, in.environment);
}

[[noreturn]] void run_script(const std::vector<std::string> &arguments, std::vector<std::string> &environment,
                             int output_fd, int error_fd, const sigset_t &original_mask)
{
    ::setpgid(0, 0);
    ::clearenv();
    for (std::string &variable : environment)
        ::putenv(variable.data());
    std::signal(SIGCHLD, SIG_DFL);
    std::signal(SIGPIPE, SIG_DFL);
    ::sigprocmask(SIG_SETMASK, &original_mask, nullptr);
    ::dup2(output_fd, STDOUT_FILENO);
    ::dup2(error_fd, STDERR_FILENO);
    const int status = osascript_main(arguments, std::cout, std::cerr);
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    ::_exit(status);
}

// Runs a typical script in the dry run, so that what the tool sets up on its first run
// (tables, locale, the allocator's pools) is done here once, not in every script's child.
void warm_up()
{
    std::ostringstream discarded;
    DryRunActions actions(discarded);
    osascript_main({"-e", "set v to 64\nif v > 1 then do shell script \"true\" & (v as text)\nreturn v"}, discarded,
                   discarded, &actions);
}

// The runner's own program, for its spares.
std::string &own_path()
{
    static std::string path = [] {
        char buffer[4096];
        const ssize_t length = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
        return length > 0 ? std::string(buffer, static_cast<std::size_t>(length)) : std::string();
    }();
    return path;
}

[[noreturn]] void serve_as_spare(pid_t runner)
{
    // A spare holds the program's socket: were it to outlive the runner, the program would
    // never see the runner gone.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != runner)
        ::_exit(0);
    // Its own copies of the pages a script touches are made now, not when it runs.
    warm_up();
    sigset_t original_mask;
    ::sigprocmask(SIG_SETMASK, nullptr, &original_mask);
    char go = 0;
    if (!write_fully(SPARE_CHANNEL_FD, &SPARE_READY, 1) || !read_fully(SPARE_CHANNEL_FD, &go, 1) || go != SPARE_GO)
        ::_exit(0);
    // While it waits it opens the connections the script's actions need, so that an action
    // then only sends; a request that comes meanwhile waits for one service at most.
    WarmServices::open([] {
        pollfd request{SPARE_REQUESTS_FD, POLLIN, 0};
        return ::poll(&request, 1, 0) != 0;
    });
    Incoming in;
    if (!read_request(SPARE_REQUESTS_FD, in))
        ::_exit(0);
    ::close(SPARE_REQUESTS_FD);
    if (!write_fully(SPARE_CHANNEL_FD, &in.request.id, sizeof in.request.id))
        ::_exit(0);
    ::close(SPARE_CHANNEL_FD);
    // From here on this is a script like any other, which outlives the runner as they do.
    ::prctl(PR_SET_PDEATHSIG, 0);
    in.payload = std::string();
    run_script(in.arguments, in.environment, in.fds[0], in.fds[1], original_mask);
}

// A child started ahead of the next request. Armed once warmed up: it then reads the
// program's socket in the runner's place.
struct Spare {
    pid_t pid = -1;
    int channel = -1;
    bool armed = false;
};

// A spare is a program of its own, not a fork of the runner: the runner's pages then stay
// its own, and taking a request costs it no copies of them.
Spare make_spare(int socket, const sigset_t &original_mask)
{
    int pair[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair) != 0)
        return {};
    // Copies above the fixed numbers, so that placing one cannot overwrite the other.
    const int channel_copy = ::fcntl(pair[1], F_DUPFD_CLOEXEC, 10);
    const int socket_copy = ::fcntl(socket, F_DUPFD_CLOEXEC, 10);
    ::close(pair[1]);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, channel_copy, SPARE_CHANNEL_FD);
    posix_spawn_file_actions_adddup2(&actions, socket_copy, SPARE_REQUESTS_FD);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t default_signals;
    sigemptyset(&default_signals);
    sigaddset(&default_signals, SIGPIPE);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    posix_spawnattr_setpgroup(&attributes, 0);
    posix_spawnattr_setsigmask(&attributes, &original_mask);
    posix_spawnattr_setsigdefault(&attributes, &default_signals);
    char spare_flag[] = "--spare";
    std::string runner = std::to_string(::getpid());
    char *arguments[] = {own_path().data(), spare_flag, runner.data(), nullptr};
    pid_t pid = -1;
    const int failed = channel_copy < 0 || socket_copy < 0
        ? EBADF
        : posix_spawn(&pid, own_path().c_str(), &actions, &attributes, arguments, environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    for (const int copy : {channel_copy, socket_copy})
        if (copy >= 0)
            ::close(copy);
    if (failed != 0) {
        ::close(pair[0]);
        return {};
    }
    return {pid, pair[0], false};
}

void end_spare(Spare &spare)
{
    ::kill(-spare.pid, SIGKILL);
    ::close(spare.channel);
    spare = Spare{};
}

// What the spare said: it is ready (it is armed), or which request it took (it is then
// that request's child). Anything else means it is gone.
void hear_spare(Spare &spare, int socket, std::map<pid_t, std::uint64_t> &children)
{
    if (!spare.armed) {
        char ready = 0;
        if (read_fully(spare.channel, &ready, 1) && ready == SPARE_READY && write_fully(spare.channel, &SPARE_GO, 1))
            spare.armed = true;
        else
            end_spare(spare);
        return;
    }
    std::uint64_t id = 0;
    if (!read_fully(spare.channel, &id, sizeof id)) {
        end_spare(spare);
        return;
    }
    children[spare.pid] = id;
    send_reply(socket, id, warm_runner::STARTED, spare.pid);
    ::close(spare.channel);
    spare = Spare{};
}

void collect_children(int socket, std::map<pid_t, std::uint64_t> &children, Spare &spare)
{
    for (;;) {
        int status = 0;
        const pid_t pid = ::waitpid(-1, &status, WNOHANG);
        if (pid <= 0)
            return;
        // A spare that ended told which request it took before it did, or took none.
        if (pid == spare.pid)
            hear_spare(spare, socket, children);
        const auto found = children.find(pid);
        if (found == children.end())
            continue;
        send_reply(socket, found->second, warm_runner::EXITED, status);
        children.erase(found);
    }
}

} // namespace

int main(int argc, char **argv)
{
    std::ios::sync_with_stdio(false);
    if (argc == 3 && std::strcmp(argv[1], "--spare") == 0)
        serve_as_spare(static_cast<pid_t>(std::atoi(argv[2])));
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s SOCKET_FD\n", argv[0]);
        return 2;
    }
    const int socket = std::atoi(argv[1]);
    ::fcntl(socket, F_SETFD, FD_CLOEXEC);

    sigset_t original_mask;
    sigset_t child_signal;
    sigemptyset(&child_signal);
    sigaddset(&child_signal, SIGCHLD);
    ::sigprocmask(SIG_BLOCK, &child_signal, &original_mask);
    const int child_events = ::signalfd(-1, &child_signal, SFD_CLOEXEC | SFD_NONBLOCK);
    std::signal(SIGPIPE, SIG_IGN);
    if (child_events < 0)
        return 1;

    warm_up();
    // A script forked while no spare is ready then only connects. The runner itself opens no
    // connection: its forks would share it.
    WarmServices::load();
    std::map<pid_t, std::uint64_t> children;
    Spare spare = make_spare(socket, original_mask);
    for (;;) {
        // While a spare is armed it alone reads the socket.
        pollfd watched[3] = {{spare.armed ? -1 : socket, POLLIN, 0}, {child_events, POLLIN, 0}, {spare.channel, POLLIN, 0}};
        // The next spare is made once the runner has been idle for a moment: starting one
        // beside a script that has just started would slow that script's start.
        const int ready = ::poll(watched, 3, spare.pid > 0 ? -1 : SPARE_AFTER_IDLE_MS);
        if (ready < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        if (ready == 0) {
            spare = make_spare(socket, original_mask);
            continue;
        }
        // The spare is heard first: a script it took may already have ended.
        if (watched[2].revents)
            hear_spare(spare, socket, children);
        if (watched[1].revents) {
            signalfd_siginfo info;
            while (::read(child_events, &info, sizeof info) > 0) {
            }
            collect_children(socket, children, spare);
        }
        // A spare armed just now reads the socket from here on, even a request already there.
        if (spare.armed || !watched[0].revents)
            continue;
        Incoming in;
        if (!read_request(socket, in))
            break;
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(socket);
            ::close(child_events);
            if (spare.channel >= 0)
                ::close(spare.channel);
            run_script(in.arguments, in.environment, in.fds[0], in.fds[1], original_mask);
        }
        const int fork_error = errno;
        ::close(in.fds[0]);
        ::close(in.fds[1]);
        if (pid < 0) {
            send_reply(socket, in.request.id, warm_runner::FAILED, fork_error);
            continue;
        }
        // Both sides set the group, so that it exists before the program may kill it.
        ::setpgid(pid, pid);
        children[pid] = in.request.id;
        send_reply(socket, in.request.id, warm_runner::STARTED, pid);
    }
    if (spare.pid > 0)
        ::kill(-spare.pid, SIGKILL);
    // The program is gone: its scripts go with it.
    for (const auto &child : children)
        ::kill(-child.first, SIGKILL);
    return 0;
}
