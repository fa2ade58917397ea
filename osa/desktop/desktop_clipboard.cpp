/*
 * Reads and writes the clipboard by running the session's command-line tools. Reading collects a
 * tool's output through ChildProcess; writing goes through feed, which does its own fork and lets
 * the tool leave a copy running to serve the text. Both check for a graphical session before
 * choosing tools. The order in feed matters: send the text, signal its end, wait for the tool,
 * then read its errors.
 */
#include "desktop_clipboard.h"

#include "action_error.h"
#include "child_process.h"
#include "desktop_tools.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

bool wayland()
{
    const char *display = std::getenv("WAYLAND_DISPLAY");
    return display && *display;
}

std::string first_line(const std::string &text)
{
    std::string line = text.substr(0, text.find('\n'));
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return line;
}

// The tools say so in different words when the clipboard simply holds no text.
bool nothing_copied(const std::string &err)
{
    for (const char *phrase : {"Nothing is copied", "No selection", "not available", "No suitable type"})
        if (err.find(phrase) != std::string::npos)
            return true;
    // A tool that fails without a word also counts as an empty clipboard.
    return err.empty();
}

void write_all(int fd, const std::string &data)
{
    std::size_t done = 0;
    while (done < data.size()) {
        // send may take only part of the data, so done tracks the progress. MSG_NOSIGNAL turns a
        // closed reader into an error; the loop then stops quietly, and feed judges by the tool's
        // exit status.
        const ssize_t n = send(fd, data.data() + done, data.size() - done, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        done += static_cast<std::size_t>(n);
    }
}

} // namespace

std::string DesktopClipboard::text()
{
    if (!DesktopTools::graphical_session())
        DesktopTools::no_session("the clipboard");
    const std::vector<std::vector<std::string>> tools =
        wayland() ? std::vector<std::vector<std::string>>{{"wl-paste", "--no-newline"}}
                  : std::vector<std::vector<std::string>>{{"xclip", "-selection", "clipboard", "-o"},
                                                          {"xsel", "--clipboard", "--output"}};
    for (const auto &argv : tools) {
        const ChildProcess::Result r = ChildProcess::run(argv, kTimeoutMs);
        if (!r.started)
            continue;
        if (r.timed_out)
            throw ActionError("the clipboard: " + argv[0] + " did not answer in time.", DesktopTools::kServiceError);
        if (r.status == 0)
            return r.out;
        // An empty clipboard gives "" rather than an error, though the tool reports it as a
        // failure.
        if (nothing_copied(r.err))
            return "";
        throw ActionError("the clipboard: " + first_line(r.err), DesktopTools::kServiceError);
    }
    if (wayland())
        DesktopTools::missing("the clipboard", {"wl-paste"}, "wl-clipboard");
    DesktopTools::missing("the clipboard", {"xclip", "xsel"}, "xclip");
}

void DesktopClipboard::set_text(const std::string &text)
{
    if (!DesktopTools::graphical_session())
        DesktopTools::no_session("set the clipboard");
    if (wayland()) {
        if (!feed({"wl-copy"}, text))
            DesktopTools::missing("set the clipboard", {"wl-copy"}, "wl-clipboard");
        return;
    }
    // xsel is tried only when xclip is not installed; an xclip that runs and fails throws from
    // feed.
    if (!feed({"xclip", "-selection", "clipboard", "-in"}, text)
        && !feed({"xsel", "--clipboard", "--input"}, text))
        DesktopTools::missing("set the clipboard", {"xclip", "xsel"}, "xclip");
}

bool DesktopClipboard::feed(const std::vector<std::string> &argv, const std::string &input)
{
    if (!DesktopTools::installed(argv[0]))
        return false;
    // A socket rather than a pipe: a tool that exits early must not kill us with SIGPIPE.
    int in[2];
    int err[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, in) != 0)
        throw ActionError(std::string("set the clipboard: ") + std::strerror(errno), DesktopTools::kServiceError);
    if (pipe2(err, O_CLOEXEC) != 0) {
        close(in[0]);
        close(in[1]);
        throw ActionError(std::string("set the clipboard: ") + std::strerror(errno), DesktopTools::kServiceError);
    }
    std::vector<char *> args;
    for (const std::string &a : argv)
        args.push_back(const_cast<char *>(a.c_str()));
    // execvp needs the closing null; the pointers stay valid because argv outlives the call.
    args.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        // Its own session: the copy that keeps serving the clipboard outlives this script.
        setsid();
        // dup2 clears close-on-exec on the copy, so the standard descriptors survive execvp while
        // the originals close.
        dup2(in[1], STDIN_FILENO);
        const int null = open("/dev/null", O_WRONLY);
        if (null >= 0)
            dup2(null, STDOUT_FILENO);
        dup2(err[1], STDERR_FILENO);
        execvp(args[0], args.data());
        // Reached only when execvp fails; _exit skips the exit handlers and buffer flushes
        // inherited from the parent.
        _exit(127);
    }
    // The parent drops the child's ends; holding in[1] would keep send from noticing that the tool
    // is gone.
    close(in[1]);
    close(err[1]);
    if (pid < 0) {
        close(in[0]);
        close(err[0]);
        throw ActionError(std::string("set the clipboard: ") + std::strerror(errno), DesktopTools::kServiceError);
    }
    write_all(in[0], input);
    // Marks the end of the input, without which a tool that reads to the end would keep waiting.
    shutdown(in[0], SHUT_WR);
    close(in[0]);
    int raw = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kTimeoutMs);
    pid_t done = 0;
    // Checks every 10 ms, for up to 3000 ms counted from after the text was sent.
    while ((done = waitpid(pid, &raw, WNOHANG)) == 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (done == 0) {
        kill(pid, SIGKILL);
        // Collects the killed child, so no zombie is left.
        waitpid(pid, &raw, 0);
        close(err[0]);
        throw ActionError("set the clipboard: " + argv[0] + " did not finish in time.", DesktopTools::kServiceError);
    }
    // Only what is already written: the copy left serving the clipboard still holds the pipe open.
    std::string message;
    fcntl(err[0], F_SETFL, O_NONBLOCK);
    char buffer[1024];
    ssize_t n = 0;
    while ((n = read(err[0], buffer, sizeof buffer)) > 0)
        message.append(buffer, static_cast<std::size_t>(n));
    close(err[0]);
    if (WIFEXITED(raw) && WEXITSTATUS(raw) == 0)
        return true;
    const std::string detail = first_line(message);
    throw ActionError("set the clipboard: " + (detail.empty() ? argv[0] + " failed." : detail),
                      DesktopTools::kServiceError);
}
