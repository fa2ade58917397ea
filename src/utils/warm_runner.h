#pragma once

#include "utils/child_process.h"

#include <QString>
#include <QStringList>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

// The client of the warm script runner (tools/script_runner): a process started once,
// restarted when it has died, that forks a child per script instead of the program
// starting the script tool anew for each. The children lead process groups of their
// own, so the time limit and kill_running_children() end all they started.
// An object lives as long as the program: its reply reader thread uses it to the end.
class WarmRunner {
public:
    explicit WarmRunner(QString runner_path);
    WarmRunner(const WarmRunner &) = delete;
    WarmRunner &operator=(const WarmRunner &) = delete;

    struct Pending {
        std::optional<int> pid;
        std::optional<int> status;
        std::optional<int> failure;
        bool runner_gone = false;
    };
    // A script handed to the runner, whose child is being made.
    struct Request {
        std::uint64_t id = 0;
        int output_fd = -1;
        int error_fd = -1;
        std::shared_ptr<Pending> pending;
    };

    // Runs the script tool's command line in a new child of the runner. None when the
    // runner cannot take it (cannot be started, died before the child was made, a request
    // too large for one packet); the caller then starts the tool itself. A child that
    // died before it could run the script is reported at once, as one killed.
    std::optional<ChildRun> run(const QStringList &arguments, std::chrono::milliseconds limit);
    // The same in two steps: send() returns as soon as the runner has the request, so a
    // trigger's thread starts the script without waiting; finish() waits for it.
    std::optional<Request> send(const QStringList &arguments);
    std::optional<ChildRun> finish(const Request &request, std::chrono::milliseconds limit);

    // Starts the runner ahead of the first script, which then does not wait for it.
    void start();
    // Asks the runner to end; it kills the scripts it still runs.
    void stop();

private:
    class Exit;
    // A request's output pipes (read end, write end each), made ahead when there are some:
    // making them costs the trigger's thread more than the rest of the send.
    struct Pipes {
        int output[2];
        int errors[2];
    };

    bool _start_locked();
    bool _send_locked(std::uint64_t id, const QStringList &arguments, int output_fd, int error_fd);
    void _read_replies(int socket);
    void _runner_gone(int socket);
    static std::optional<Pipes> _new_pipes();
    std::optional<Pipes> _take_pipes();
    void _make_pipes_ahead();

    QString _path;
    std::mutex _mutex;
    std::condition_variable _changed;
    int _socket = -1;
    int _runner_pid = -1;
    std::uint64_t _next_id = 1;
    std::map<std::uint64_t, std::shared_ptr<Pending>> _pending;
    std::vector<Pipes> _pipes_ahead;
    // The program's environment as the runner got it: its variables' addresses.
    std::vector<const char *> _runner_environment;
};
