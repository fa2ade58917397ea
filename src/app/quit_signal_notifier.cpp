/*
 * Carries signals out of their handler through a socket pair: the handler writes the signal's
 * number as one byte, and a notifier on the other end reads it in the event loop, where ordinary
 * Qt code may run, and emits quit_requested. The pair and the delivering flag are global because a
 * handler is given no object, so a single instance owns them at a time.
 */
#include "app/quit_signal_notifier.h"

#include <QSocketNotifier>

#include <QTimer>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr int HANDLED_SIGNALS[] = {SIGINT, SIGTERM, SIGHUP};

// False while signals should still have their default effect.
std::atomic<bool> delivering{true};

// [0] is read on the main thread, [1] is written by the handler.
int socket_pair[2] = {-1, -1};

void on_signal(int signal_number)
{
    // The signal is blocked while its handler runs, so the raised one takes its default effect as
    // this function returns.
    if (!delivering) {
        ::signal(signal_number, SIG_DFL);
        ::raise(signal_number);
        return;
    }
    const int saved_errno = errno;
    const auto byte = static_cast<unsigned char>(signal_number);
    // Only async-signal-safe calls here; a full socket just drops a repeat.
    [[maybe_unused]] const ssize_t written = ::write(socket_pair[1], &byte, 1);
    errno = saved_errno;
}

// Non-blocking mode keeps the handler from waiting in write and lets the read loop stop once the
// socket is drained.
bool set_flags(int fd)
{
    return ::fcntl(fd, F_SETFD, FD_CLOEXEC) == 0
        && ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK) == 0;
}

void close_pair()
{
    for (int &fd : socket_pair) {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
}

} // namespace

QuitSignalNotifier::QuitSignalNotifier(QObject *parent) : QObject(parent)
{
    // An open pair belongs to another instance; this one stays without a notifier, so its
    // destructor leaves the handlers alone.
    if (socket_pair[0] >= 0)
        return;
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, socket_pair) != 0) {
        socket_pair[0] = socket_pair[1] = -1;
        return;
    }
    if (!set_flags(socket_pair[0]) || !set_flags(socket_pair[1])) {
        close_pair();
        return;
    }
    notifier_ = new QSocketNotifier(socket_pair[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &QuitSignalNotifier::_on_readable);

    struct sigaction action = {};
    action.sa_handler = on_signal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal_number : HANDLED_SIGNALS)
        ::sigaction(signal_number, &action, nullptr);
}

QuitSignalNotifier::~QuitSignalNotifier()
{
    if (!notifier_)
        return;
    // The default handlers come back before the pair is closed, or a late signal would write to a
    // closed descriptor.
    struct sigaction action = {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    for (const int signal_number : HANDLED_SIGNALS)
        ::sigaction(signal_number, &action, nullptr);
    delete notifier_;
    close_pair();
}

void QuitSignalNotifier::end_process_until_loop_runs()
{
    delivering = false;
    QTimer::singleShot(0, this, [] { delivering = true; });
}

void QuitSignalNotifier::_on_readable()
{
    unsigned char byte = 0;
    while (::read(socket_pair[0], &byte, 1) == 1)
        emit quit_requested(byte);
}
