// The warm script runner: started once by the program, it forks a child per script that
// runs the script with the osascript stand-in's own entry point, so that no trigger
// pays for loading a program. It keeps no state a script could change: every child
// starts from the same untouched copy. Children for the next two scripts are started
// ahead with their connections open, and one of them reads the next request from the
// program's socket itself, so that a trigger waits neither for a new process, nor for a
// connection, nor for a hand-over through the runner. Spares parse the scripts run lately
// while they wait: a mapping's script, once run, is not parsed in a trigger's time again.
#include "dry_run_actions.h"
#include "learned_scripts.h"
#include "osa_commands.h"
#include "parsed_scripts.h"
#include "socket_io.h"
#include "utils/warm_runner_protocol.h"
#include "warm_services.h"
#include "writable_pages.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <dirent.h>
#include <poll.h>
#include <sched.h>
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
// The scripts to parse ahead (LearnedScripts), when the runner has learned any.
constexpr int SPARE_SCRIPTS_FD = 5;
// A spare says it is warmed up and its connections are open; once no other spare reads the
// requests, the runner stops reading them and lets it take the next one. With the go it
// sends the ids of requests told to spares that were killed before taking them: copies
// still on the socket, to pass over. The spare tells the id of each request it takes
// before it takes it, and does not wait for an answer.
constexpr char SPARE_READY = 'R';
constexpr char SPARE_GO = 'G';
// The spare has taken the request off the socket: the runner may read it again. With it comes
// the script to learn (a 32-bit length and its bytes; none when there is nothing to learn).
constexpr char SPARE_TOOK = 'D';

constexpr int SPARE_AFTER_IDLE_MS = 30;

void send_reply(int socket, std::uint64_t id, std::int32_t kind, std::int32_t value)
{
    const Reply reply{id, kind, value};
    socket_io::send_all(socket, &reply, sizeof reply);
}

// The environment's variables are left in the payload: mostly they are this process's own.
bool parse_strings(const std::string &payload, const Request &request, std::vector<std::string> &arguments,
                   std::vector<std::string_view> &environment)
{
    std::size_t at = 0;
    for (std::uint32_t i = 0; i < request.argument_count + request.environment_count; ++i) {
        std::string_view string;
        if (!warm_runner::next_string(payload, at, string))
            return false;
        if (i < request.argument_count)
            arguments.emplace_back(string);
        else
            environment.push_back(string);
    }
    return at == payload.size();
}

// One request as it came, its strings read from its payload.
struct Incoming {
    warm_runner::Received received;
    std::vector<std::string> arguments;
    std::vector<std::string_view> environment;

    bool parse()
    {
        return parse_strings(received.payload, received.request, arguments, environment);
    }
    // None when the script keeps the environment this process has, the runner's.
    const std::vector<std::string_view> *environment_to_take() const
    {
        return received.request.flags & warm_runner::RUNNER_ENVIRONMENT ? nullptr : &environment;
    }
    void close_pipes()
    {
        for (int &fd : received.fds) {
            if (fd >= 0)
                ::close(fd);
            fd = -1;
        }
    }
};

// The script of a request made as the program makes them (`-e SCRIPT`), when short enough to be
// parsed ahead by the spares to come; empty otherwise.
std::string_view learnable_script(const std::vector<std::string> &arguments)
{
    if (arguments.size() != 2 || arguments[0] != "-e" || arguments[1].size() > LearnedScripts::MAX_SCRIPT_BYTES)
        return {};
    return arguments[1];
}

// For tests: a spare ends itself at `step` (KORVANE_TEST_SPARE_DIES="STEP:MARKER") while
// the marker file exists, once: the first to remove it.
void die_here_for_test(const char *step)
{
    const char *hook = std::getenv("KORVANE_TEST_SPARE_DIES");
    const std::size_t length = std::strlen(step);
    if (hook && std::strncmp(hook, step, length) == 0 && hook[length] == ':' && ::unlink(hook + length + 1) == 0)
        ::raise(SIGKILL);
}

// A script child dies with the runner, even when the runner is killed and cannot end
// its group: its parent-death signal is checked against the runner's pid once set.
void tie_to_runner(pid_t runner)
{
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != runner)
        ::_exit(0);
}

// The descriptors open now, above the standard streams.
std::set<int> open_descriptors()
{
    std::set<int> found;
    DIR *listing = ::opendir("/proc/self/fd");
    if (!listing)
        return found;
    const int own = ::dirfd(listing);
    while (const dirent *entry = ::readdir(listing)) {
        const int fd = std::atoi(entry->d_name);
        if (fd > STDERR_FILENO && fd != own)
            found.insert(fd);
    }
    ::closedir(listing);
    return found;
}

// Closes every descriptor above the standard streams but `kept`, which the script keeps for
// itself (close-on-exec, so that what it starts inherits none of them).
void close_all_but(const std::set<int> &kept)
{
    unsigned from = STDERR_FILENO + 1;
    for (const int fd : kept) {
        if (static_cast<unsigned>(fd) > from)
            ::close_range(from, static_cast<unsigned>(fd) - 1, 0);
        from = static_cast<unsigned>(fd) + 1;
    }
    ::close_range(from, UINT_MAX, 0);
}

// A script's child has a process group of its own and the signals as the program left them. A
// spare was started so (posix_spawn's attributes); a child the runner forks is made so here.
void become_script_process(const sigset_t &original_mask)
{
    ::setpgid(0, 0);
    std::signal(SIGCHLD, SIG_DFL);
    std::signal(SIGPIPE, SIG_DFL);
    ::sigprocmask(SIG_SETMASK, &original_mask, nullptr);
}

bool same_as_own_environment(const std::vector<std::string_view> &environment)
{
    std::size_t count = 0;
    for (char **variable = environ; variable && *variable; ++variable, ++count)
        if (count >= environment.size() || environment[count] != *variable)
            return false;
    return count == environment.size();
}

// Expects every descriptor above the standard streams closed but the output's two and, in a
// spare, the connections it opened ahead and its runner's channel (close-on-exec): what the
// script starts inherits nothing but its three standard streams. With no `environment` the
// script keeps this process's.
[[noreturn]] void run_script(const std::vector<std::string> &arguments,
                             const std::vector<std::string_view> *environment, int output_fd, int error_fd,
                             const ParsedScripts *ahead)
{
    // Mostly the environment this process already has: rewriting it would cost the script's time.
    std::vector<std::string> own_environment;
    if (environment && !same_as_own_environment(*environment)) {
        own_environment.assign(environment->begin(), environment->end());
        ::clearenv();
        for (std::string &variable : own_environment)
            ::putenv(variable.data());
    }
    ::dup2(output_fd, STDOUT_FILENO);
    ::dup2(error_fd, STDERR_FILENO);
    for (const int fd : {output_fd, error_fd})
        if (fd > STDERR_FILENO)
            ::close(fd);
    const int status = osascript_main(arguments, std::cout, std::cerr, nullptr, ahead);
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

// The runner's bookkeeping (a spare's "I take request n", the next spare) must not take the
// processor from the script that has just started: as a batch task its wakeups never preempt.
// What it starts gets the usual scheduling back.
void bookkeeping_scheduling()
{
    const sched_param no_priority{};
    ::sched_setscheduler(0, SCHED_BATCH, &no_priority);
}

void scripts_scheduling()
{
    const sched_param no_priority{};
    ::sched_setscheduler(0, SCHED_OTHER, &no_priority);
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
    // never see the runner gone. Once it runs a script the tie stays, as for any script.
    tie_to_runner(runner);
    // Its own copies of the pages a script touches are made now, not when it runs.
    warm_up();
    static ParsedScripts ahead;
    for (const std::string &script : LearnedScripts::read(SPARE_SCRIPTS_FD))
        ahead.add(script);
    // Before it says it is ready it opens the connections the script's actions need, so that
    // an action then only sends and a request never waits for a connection being opened.
    const std::set<int> before = open_descriptors();
    WarmServices::open();
    std::set<int> kept{SPARE_CHANNEL_FD, SPARE_REQUESTS_FD};
    for (const int fd : open_descriptors())
        if (!before.count(fd)) {
            // Set while waiting, not in the script's time.
            ::fcntl(fd, F_SETFD, ::fcntl(fd, F_GETFD) | FD_CLOEXEC);
            kept.insert(fd);
        }
    // Anything else open now would reach the script; closed while waiting, too.
    close_all_but(kept);
    // The runner's channel stays open while the script runs: closing it then would wake the
    // runner in the script's time. What the script starts does not inherit it.
    ::fcntl(SPARE_CHANNEL_FD, F_SETFD, FD_CLOEXEC);
    populate_writable_pages();
    char go = 0;
    std::uint32_t told_count = 0;
    if (!socket_io::send_all(SPARE_CHANNEL_FD, &SPARE_READY, 1) || !read_fully(SPARE_CHANNEL_FD, &go, 1) || go != SPARE_GO
        || !read_fully(SPARE_CHANNEL_FD, &told_count, sizeof told_count))
        ::_exit(0);
    std::vector<std::uint64_t> told(told_count);
    if (told_count > 0 && !read_fully(SPARE_CHANNEL_FD, told.data(), told_count * sizeof(std::uint64_t)))
        ::_exit(0);
    // The request is looked at first and taken off the socket only once the runner knows
    // its id: a spare that dies before leaves it there for the runner.
    Incoming in;
    for (;;) {
        Request next{};
        if (!warm_runner::peek_request(SPARE_REQUESTS_FD, next))
            ::_exit(0);
        die_here_for_test("peeked");
        const bool copy = std::find(told.begin(), told.end(), next.id) != told.end();
        if (!copy) {
            if (!socket_io::send_all(SPARE_CHANNEL_FD, &next.id, sizeof next.id))
                ::_exit(0);
            die_here_for_test("told");
        }
        in.received = warm_runner::receive_peeked_request(SPARE_REQUESTS_FD, next);
        if (in.received.outcome == warm_runner::Received::Ended)
            ::_exit(0);
        if (!copy)
            break;
        in.close_pipes();
    }
    const bool runnable = in.received.outcome == warm_runner::Received::Taken && in.parse();
    std::string took(1, SPARE_TOOK);
    warm_runner::append_string(took, runnable ? learnable_script(in.arguments) : std::string_view());
    if (!socket_io::send_all(SPARE_CHANNEL_FD, took.data(), took.size()))
        ::_exit(0);
    ::close(SPARE_REQUESTS_FD);
    die_here_for_test("taken");
    // The runner has reported this child as the request's: one that cannot run it ends so.
    if (!runnable)
        ::_exit(127);
    run_script(in.arguments, in.environment_to_take(), in.received.fds[0], in.received.fds[1], &ahead);
}

// A child started ahead of the next request. Armed once ready and no other spare is: it then
// reads the program's socket in the runner's place.
struct Spare {
    pid_t pid = -1;
    int channel = -1;
    bool ready = false;
    bool armed = false;
    // Told to take a request: until it says it has, the request may still be on the socket.
    bool taking = false;
};

// Two, so that a note that follows another closely still finds one ready: making a spare
// ready again takes longer than the script it runs.
using Spares = std::array<Spare, 2>;

// A spare is a program of its own, not a fork of the runner: the runner's pages then stay
// its own, and taking a request costs it no copies of them.
Spare make_spare(int socket, int learned_scripts, const sigset_t &original_mask)
{
    int pair[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair) != 0)
        return {};
    // Copies above the fixed numbers, so that placing one cannot overwrite the other.
    const int channel_copy = ::fcntl(pair[1], F_DUPFD_CLOEXEC, 10);
    const int socket_copy = ::fcntl(socket, F_DUPFD_CLOEXEC, 10);
    const int scripts_copy = learned_scripts >= 0 ? ::fcntl(learned_scripts, F_DUPFD_CLOEXEC, 10) : -1;
    ::close(pair[1]);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, channel_copy, SPARE_CHANNEL_FD);
    posix_spawn_file_actions_adddup2(&actions, socket_copy, SPARE_REQUESTS_FD);
    if (scripts_copy >= 0)
        posix_spawn_file_actions_adddup2(&actions, scripts_copy, SPARE_SCRIPTS_FD);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t default_signals;
    sigemptyset(&default_signals);
    sigaddset(&default_signals, SIGPIPE);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF
                                              | POSIX_SPAWN_SETSCHEDULER);
    const sched_param no_priority{};
    posix_spawnattr_setschedpolicy(&attributes, SCHED_OTHER);
    posix_spawnattr_setschedparam(&attributes, &no_priority);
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
    for (const int copy : {channel_copy, socket_copy, scripts_copy})
        if (copy >= 0)
            ::close(copy);
    if (failed != 0) {
        ::close(pair[0]);
        return {};
    }
    return {pid, pair[0]};
}

void end_spare(Spare &spare)
{
    ::kill(-spare.pid, SIGKILL);
    ::close(spare.channel);
    spare = Spare{};
}

// Requests that a spare was told to take: when it died before taking the packet off the
// socket, the packet is still there, and whoever reads it next passes over it.
using Told = std::set<std::uint64_t>;

// What the spare said: it is ready, or which request it is about to take (it is then that
// request's child). Anything else means it is gone.
void hear_spare(Spare &spare, int socket, std::map<pid_t, std::uint64_t> &children, Told &told,
                LearnedScripts &learned)
{
    if (!spare.armed) {
        char ready = 0;
        if (!spare.ready && read_fully(spare.channel, &ready, 1) && ready == SPARE_READY)
            spare.ready = true;
        else
            end_spare(spare);
        return;
    }
    if (spare.taking) {
        char took = 0;
        std::uint32_t length = 0;
        if (!read_fully(spare.channel, &took, 1) || took != SPARE_TOOK || !read_fully(spare.channel, &length, sizeof length)
            || length > LearnedScripts::MAX_SCRIPT_BYTES) {
            end_spare(spare);
            return;
        }
        std::string script(length, '\0');
        if (length > 0 && !read_fully(spare.channel, script.data(), length)) {
            end_spare(spare);
            return;
        }
        learned.learn(script);
        ::close(spare.channel);
        spare = Spare{};
        return;
    }
    std::uint64_t id = 0;
    if (!read_fully(spare.channel, &id, sizeof id)) {
        end_spare(spare);
        return;
    }
    // Requests come in order: one told before this one has left the socket.
    told.erase(told.begin(), told.lower_bound(id));
    told.insert(id);
    children[spare.pid] = id;
    send_reply(socket, id, warm_runner::STARTED, spare.pid);
    // A spare that dies from here on is reported ended at once, as any child.
    spare.taking = true;
}

// One spare at a time reads the socket: a ready one is armed when none is.
void arm_one(Spares &spares, const Told &told)
{
    for (const Spare &spare : spares)
        if (spare.armed)
            return;
    std::string go(1, SPARE_GO);
    const auto count = static_cast<std::uint32_t>(told.size());
    go.append(reinterpret_cast<const char *>(&count), sizeof count);
    for (const std::uint64_t id : told)
        go.append(reinterpret_cast<const char *>(&id), sizeof id);
    for (Spare &spare : spares) {
        if (!spare.ready)
            continue;
        if (socket_io::send_all(spare.channel, go.data(), go.size())) {
            spare.armed = true;
            return;
        }
        end_spare(spare);
    }
}

void collect_children(int socket, std::map<pid_t, std::uint64_t> &children, Spares &spares, Told &told,
                      LearnedScripts &learned)
{
    for (;;) {
        int status = 0;
        const pid_t pid = ::waitpid(-1, &status, WNOHANG);
        if (pid <= 0)
            return;
        // A spare that ended may have told which request it was about to take before it did.
        for (Spare &spare : spares)
            if (pid == spare.pid)
                hear_spare(spare, socket, children, told, learned);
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
    bookkeeping_scheduling();
    // A script forked while no spare is ready then only connects. The runner itself opens no
    // connection: its forks would share it.
    WarmServices::load();
    std::map<pid_t, std::uint64_t> children;
    Told told;
    LearnedScripts learned;
    Spares spares;
    spares[0] = make_spare(socket, learned.descriptor(), original_mask);
    for (;;) {
        arm_one(spares, told);
        const bool armed = spares[0].armed || spares[1].armed;
        // While a spare is armed it alone reads the socket.
        pollfd watched[4] = {{armed ? -1 : socket, POLLIN, 0}, {child_events, POLLIN, 0},
                             {spares[0].channel, POLLIN, 0}, {spares[1].channel, POLLIN, 0}};
        // The next spare is made once the runner has been idle for a moment: starting one
        // beside a script that has just started would slow that script's start.
        Spare *empty = spares[0].pid > 0 ? (spares[1].pid > 0 ? nullptr : &spares[1]) : &spares[0];
        const int ready = ::poll(watched, 4, empty ? SPARE_AFTER_IDLE_MS : -1);
        if (ready < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        if (ready == 0) {
            *empty = make_spare(socket, learned.descriptor(), original_mask);
            continue;
        }
        // The spares are heard first: a script one took may already have ended.
        for (int i = 0; i < 2; ++i)
            if (watched[2 + i].revents)
                hear_spare(spares[i], socket, children, told, learned);
        if (watched[1].revents) {
            signalfd_siginfo info;
            while (::read(child_events, &info, sizeof info) > 0) {
            }
            collect_children(socket, children, spares, told, learned);
        }
        // A spare armed from here on reads the socket, even a request already there.
        arm_one(spares, told);
        if (spares[0].armed || spares[1].armed || !watched[0].revents)
            continue;
        Incoming in;
        in.received = warm_runner::receive_request(socket);
        if (in.received.outcome == warm_runner::Received::Ended)
            break;
        const std::uint64_t id = in.received.request.id;
        const bool told_to_a_spare = told.count(id) != 0;
        told.erase(told.begin(), told.upper_bound(id));
        if (told_to_a_spare) {
            in.close_pipes();
            continue;
        }
        // A request that cannot be read is that request's failure alone.
        if (in.received.outcome != warm_runner::Received::Taken || !in.parse()) {
            in.close_pipes();
            if (id != 0)
                send_reply(socket, id, warm_runner::FAILED, EINVAL);
            continue;
        }
        const pid_t runner = ::getpid();
        const pid_t pid = ::fork();
        if (pid == 0) {
            tie_to_runner(runner);
            scripts_scheduling();
            become_script_process(original_mask);
            close_all_but({in.received.fds[0], in.received.fds[1]});
            run_script(in.arguments, in.environment_to_take(), in.received.fds[0], in.received.fds[1], nullptr);
        }
        const int fork_error = errno;
        in.close_pipes();
        if (pid < 0) {
            send_reply(socket, id, warm_runner::FAILED, fork_error);
            continue;
        }
        // Both sides set the group, so that it exists before the program may kill it.
        ::setpgid(pid, pid);
        children[pid] = id;
        send_reply(socket, id, warm_runner::STARTED, pid);
        learned.learn(learnable_script(in.arguments));
    }
    for (const Spare &spare : spares)
        if (spare.pid > 0)
            ::kill(-spare.pid, SIGKILL);
    // The program is gone: its scripts go with it.
    for (const auto &child : children)
        ::kill(-child.first, SIGKILL);
    return 0;
}
