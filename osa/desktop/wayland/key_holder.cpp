/*
 * Lets separate scripts press keys through one keyboard owned by a background process. On the
 * client's side, send connects to a Unix socket named after the Wayland display, writes an encoded
 * request and reads the answer. On the other side, start forks the process in which run opens the
 * keyboard, binds the socket, reports over a pipe that it is ready and then serves one client at a
 * time through decode and carry_out. Both sides work out the address with socket_path, so they
 * need the same environment.
 */
#include "key_holder.h"

#include "action_error.h"
#include "socket_io.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int kQuickMs = 5000;
// How long a kept keyboard waits for the next key.
constexpr int kKeptMs = 10 * 60 * 1000;
// A portal may be asking the user, the first time, before the holder's first key goes.
constexpr int kAnswerTimeoutMs = 120000;

// A request travels as its field count and then each field's length and bytes, one per line:
// text may hold any character.
std::string encode(const std::vector<std::string> &fields)
{
    // For example, {"text", "a b"} becomes "2\n4\ntext3\na b".
    std::string out = std::to_string(fields.size()) + "\n";
    for (const std::string &field : fields)
        out += std::to_string(field.size()) + "\n" + field;
    return out;
}

// Everything the other end sends until it stops writing, waiting at most `timeout_ms` for each part.
std::string read_until_end(int fd, int timeout_ms)
{
    std::string data;
    char buffer[4096];
    pollfd p{fd, POLLIN, 0};
    // The end of the stream, an error and a timeout all look alike to the caller, who gets
    // whatever came before.
    while (poll(&p, 1, timeout_ms) > 0) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n <= 0)
            break;
        data.append(buffer, static_cast<size_t>(n));
    }
    return data;
}

// True only when the fields use up the data exactly. On false, `fields` may already hold some of
// them.
bool decode(const std::string &data, std::vector<std::string> &fields)
{
    size_t at = 0;
    auto number = [&](size_t &value) {
        const size_t end = data.find('\n', at);
        // At most nine digits, so the value stays below a billion and can't overflow.
        if (end == std::string::npos || end == at || end - at > 9)
            return false;
        value = std::strtoul(data.substr(at, end - at).c_str(), nullptr, 10);
        at = end + 1;
        return true;
    };
    size_t count = 0;
    if (!number(count) || count > 64)
        return false;
    for (size_t i = 0; i < count; ++i) {
        size_t size = 0;
        // `at` never passes the end of the data, so the subtraction can't wrap round.
        if (!number(size) || data.size() - at < size)
            return false;
        fields.push_back(data.substr(at, size));
        at += size;
    }
    return at == data.size();
}

// Carries out one request on the holder's keyboard: "" when done, else "<number> <message>".
std::string carry_out(HeldKeyboard &keyboard, const std::vector<std::string> &fields)
{
    try {
        if (fields.size() >= 2 && fields[0] == "code")
            keyboard.press_key_code(std::atoi(fields[1].c_str()), {fields.begin() + 2, fields.end()});
        else if (fields.size() >= 2 && fields[0] == "text")
            keyboard.type_text(fields[1], {fields.begin() + 2, fields.end()});
        else if (fields.size() == 3 && fields[0] == "toggle")
            keyboard.toggle(fields[1], fields[2] == "down");
        else
            return "-50 The key holder did not understand the request.";
    } catch (const ActionError &error) {
        return std::to_string(error.number()) + " " + error.what();
    }
    return "";
}

// The caller closes the descriptor it gets; -1 when the path is empty or nobody listens there.
int connect_to(const std::string &path)
{
    if (path.empty())
        return -1;
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    if (fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0)
        return fd;
    if (fd >= 0)
        close(fd);
    return -1;
}

} // namespace

std::string KeyHolder::socket_path()
{
    const char *runtime = std::getenv("XDG_RUNTIME_DIR");
    const char *display = std::getenv("WAYLAND_DISPLAY");
    if (!runtime || !*runtime || !display || !*display)
        return "";
    // WAYLAND_DISPLAY may be an absolute path, and its slashes would name directories:
    // "/tmp/way-1" becomes "_tmp_way-1".
    std::string name = display;
    for (char &c : name)
        if (c == '/')
            c = '_';
    const std::string path = std::string(runtime) + "/korvane-keys-" + name;
    // A path that doesn't fit with its closing NUL is refused, since a shortened one would name
    // another file.
    return path.size() < sizeof(sockaddr_un::sun_path) ? path : "";
}

bool KeyHolder::send(const std::vector<std::string> &request)
{
    const int fd = connect_to(socket_path());
    if (fd < 0)
        return false;
    const std::string message = encode(request);
    const bool sent = socket_io::send_all(fd, message.data(), message.size());
    // Marks the end of the request; without it the holder would wait out its timeout before
    // answering.
    shutdown(fd, SHUT_WR);
    const std::string answer = sent ? read_until_end(fd, kAnswerTimeoutMs) : "";
    close(fd);
    if (answer.empty())
        return false;
    if (answer == "ok")
        return true;
    const size_t space = answer.find(' ');
    // In "-50 Some message", atoi stops at the space and gives -50, and the rest is the message.
    throw ActionError(answer.substr(space == std::string::npos ? answer.size() : space + 1),
                      std::atoi(answer.c_str()));
}

bool KeyHolder::running()
{
    const int fd = connect_to(socket_path());
    if (fd < 0)
        return false;
    // The holder sees this as an empty request, which it neither answers nor counts as served.
    close(fd);
    return true;
}

bool KeyHolder::start(HeldKeyboard::Maker make)
{
    if (socket_path().empty())
        return false;
    int ready[2];
    if (pipe2(ready, O_CLOEXEC) != 0) {
        std::fprintf(stderr, "[keys] can’t start the key holder: %s\n", std::strerror(errno));
        return false;
    }
    const pid_t child = fork();
    if (child == 0) {
        // Twice, so the holder belongs to no script and no runner waits for it.
        setsid();
        if (fork() == 0)
            run(ready[1], make);
        _exit(0);
    }
    // With this copy left open, a holder that died early would not end the pipe, and the poll
    // below would wait its full time.
    close(ready[1]);
    if (child > 0)
        waitpid(child, nullptr, 0);
    char byte = 0;
    pollfd p{ready[0], POLLIN, 0};
    // A holder that exits without reporting closes the pipe, and read then returns 0 instead of 1.
    const bool started = child > 0 && poll(&p, 1, kQuickMs) > 0 && read(ready[0], &byte, 1) == 1;
    close(ready[0]);
    if (!started)
        std::fprintf(stderr, "[keys] the key holder did not start; held keys end with the script\n");
    return started;
}

void KeyHolder::run(int ready, HeldKeyboard::Maker make)
{
    // Nothing of the script's may stay open here: a runner reading its output would wait for ever.
    if (ready != 3) {
        // The pipe moves to 3 so that everything from 4 up can be closed in one call.
        dup2(ready, 3);
        close(ready);
    }
    close_range(4, ~0u, 0);
    const int null = open("/dev/null", O_RDWR);
    for (int fd = 0; fd <= 2; ++fd)
        dup2(null, fd);
    // If one of 0 to 2 was closed before, open may have returned that very number, which must stay
    // open.
    if (null > 2)
        close(null);

    std::unique_ptr<HeldKeyboard> keyboard = make();
    const std::string path = socket_path();
    const int listener = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (!keyboard || listener < 0)
        _exit(1);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    // bind creates the socket file under this mask, so other users can't connect.
    umask(077);
    if (bind(listener, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0) {
        const int other = connect_to(path);
        if (other >= 0) {
            // Another script's holder is already there; that one takes the keys.
            close(other);
            const char byte = 1;
            (void)!write(3, &byte, 1);
            _exit(0);
        }
        // Nobody answers at this path, yet bind fails while the file exists, so the leftover goes
        // and bind gets a second try.
        unlink(path.c_str());
        if (bind(listener, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0)
            _exit(1);
    }
    if (listen(listener, 16) != 0)
        _exit(1);
    // Sent only after listen, so a script that connects as soon as start returns finds a queue to
    // wait in.
    const char byte = 1;
    (void)!write(3, &byte, 1);
    close(3);

    bool served = false;
    const bool kept = keyboard->worth_keeping();
    // A keyboard not worth keeping lasts until a request has been served and no key is held; a
    // kept one ends through the idle timeout below.
    while (kept || !served || keyboard->holds_keys()) {
        pollfd fds[2] = {{listener, POLLIN, 0}, {keyboard->fd(), POLLIN, 0}};
        // While a key is held there is no time limit, however long the pause.
        const int woken = poll(fds, 2, kept && !keyboard->holds_keys() ? kKeptMs : -1);
        if (woken == 0)
            break;
        // An interrupted poll goes on: `fds` is built anew each turn, so its revents are still
        // zero and the loop comes round again.
        if (woken < 0 && errno != EINTR)
            break;
        if ((fds[1].revents & (POLLIN | POLLHUP | POLLERR)) && !keyboard->dispatch())
            break;
        if (!(fds[0].revents & POLLIN))
            continue;
        const int client = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0)
            continue;
        std::vector<std::string> fields;
        const std::string request = read_until_end(client, kQuickMs);
        if (!request.empty()) {
            const std::string error
                = decode(request, fields) ? carry_out(*keyboard, fields) : "-50 The key holder got a broken request.";
            const std::string answer = error.empty() ? "ok" : error;
            socket_io::send_all(client, answer.data(), answer.size());
            served = true;
        }
        close(client);
    }
    // Requests already waiting were never read: their scripts press their keys themselves.
    unlink(path.c_str());
    // _exit runs no destructors, so the keyboard has to be let go by hand.
    keyboard.reset();
    _exit(0);
}
