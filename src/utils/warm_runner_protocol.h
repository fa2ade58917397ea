#pragma once

// What the program and its warm script runner (tools/script_runner) say to each other
// over one Unix stream socket. Requests may be read by the runner's warmed-up spare child
// in its place; replies always come from the runner. Plain C++ so both sides share it.
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include <sys/socket.h>
#include <unistd.h>

namespace warm_runner {

// Reads exactly `size` bytes; false at the end of the stream or on an error.
inline bool read_fully(int fd, void *buffer, std::size_t size)
{
    auto *bytes = static_cast<char *>(buffer);
    while (size > 0) {
        const ssize_t count = ::read(fd, bytes, size);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return false;
        bytes += count;
        size -= static_cast<std::size_t>(count);
    }
    return true;
}

// A request: this header, sent with the child's output and error pipes attached as
// SCM_RIGHTS, then `payload_bytes` of strings, each a 32-bit length and its bytes: the
// arguments, then the program's environment as it is now ("NAME=value"), which the
// script's child takes over.
struct Request {
    std::uint64_t id;
    std::uint32_t argument_count;
    std::uint32_t environment_count;
    std::uint32_t payload_bytes;
    std::uint32_t unused;
};

enum ReplyKind : std::int32_t {
    STARTED = 0, // value: the child's process id; it leads a process group of its own
    EXITED = 1,  // value: the wait status
    FAILED = 2,  // value: errno; no child was made
};

struct Reply {
    std::uint64_t id;
    std::int32_t kind;
    std::int32_t value;
};

// Sends the header with the two pipes attached and the payload, in one message where the
// socket takes it, so that the reader wakes once to a whole request. False on an error.
inline bool send_request(int socket, const Request &request, const int fds[2], const char *payload)
{
    char control[CMSG_SPACE(2 * sizeof(int))] = {};
    iovec parts[2] = {{const_cast<Request *>(&request), sizeof request},
                      {const_cast<char *>(payload), request.payload_bytes}};
    msghdr message{};
    message.msg_iov = parts;
    message.msg_iovlen = 2;
    message.msg_control = control;
    message.msg_controllen = sizeof control;
    cmsghdr *header = CMSG_FIRSTHDR(&message);
    header->cmsg_level = SOL_SOCKET;
    header->cmsg_type = SCM_RIGHTS;
    header->cmsg_len = CMSG_LEN(2 * sizeof(int));
    std::memcpy(CMSG_DATA(header), fds, 2 * sizeof(int));
    ssize_t sent = -1;
    do {
        sent = ::sendmsg(socket, &message, MSG_NOSIGNAL);
    } while (sent < 0 && errno == EINTR);
    if (sent <= 0)
        return false;
    // The rest of a request larger than the socket's buffer follows in plain writes.
    std::size_t done = static_cast<std::size_t>(sent);
    const std::size_t total = sizeof request + request.payload_bytes;
    while (done < total) {
        const char *from = done < sizeof request ? reinterpret_cast<const char *>(&request) + done
                                                 : payload + (done - sizeof request);
        const std::size_t size = done < sizeof request ? sizeof request - done : total - done;
        const ssize_t count = ::send(socket, from, size, MSG_NOSIGNAL);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return false;
        done += static_cast<std::size_t>(count);
    }
    return true;
}

// Larger requests are refused; the program then starts the tool itself.
inline constexpr std::uint32_t MAX_PAYLOAD = 16u << 20;

} // namespace warm_runner
