/*
 * Loops over send and read until the whole size has gone through, since a stream socket may move
 * fewer bytes per call; a signal's interruption just repeats the call.
 */
#include "socket_io.h"

#include <cerrno>

#include <sys/socket.h>
#include <unistd.h>

namespace socket_io {

bool send_all(int socket, const void *buffer, std::size_t size)
{
    const auto *data = static_cast<const char *>(buffer);
    while (size > 0) {
        const ssize_t n = ::send(socket, data, size, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

bool read_exactly(int socket, void *buffer, std::size_t size)
{
    auto *data = static_cast<char *>(buffer);
    while (size > 0) {
        const ssize_t n = ::read(socket, data, size);
        if (n < 0 && errno == EINTR)
            continue;
        // Zero means the other end closed the stream; bytes already read stay in the buffer.
        if (n <= 0)
            return false;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace socket_io
