#pragma once

// What the program and its warm script runner (tools/script_runner) say to each other
// over one Unix sequenced-packet socket: each request and each reply is one packet, which
// a reader takes whole or not at all, so a reader killed at any moment leaves the others
// the stream as it was. Requests may be read by the runner's warmed-up spare child in its
// place; replies always come from the runner. Plain C++ so both sides share it.
#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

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

// Strings go as a 32-bit length and their bytes: a request's payload, and the scripts the
// runner hands its spares.
inline void append_string(std::string &to, std::string_view string)
{
    const auto length = static_cast<std::uint32_t>(string.size());
    to.append(reinterpret_cast<const char *>(&length), sizeof length);
    to.append(string);
}

// The string at `at` in `from`, moving `at` past it; false when `from` ends before it does.
inline bool next_string(std::string_view from, std::size_t &at, std::string_view &string)
{
    std::uint32_t length = 0;
    if (from.size() - at < sizeof length)
        return false;
    std::memcpy(&length, from.data() + at, sizeof length);
    at += sizeof length;
    if (length > from.size() - at)
        return false;
    string = from.substr(at, length);
    at += length;
    return true;
}

// A request: this header, sent with the child's output and error pipes attached as
// SCM_RIGHTS, then `payload_bytes` of strings, each a 32-bit length and its bytes: the
// arguments, then the program's environment as it is now ("NAME=value"), which the
// script's child takes over. With RUNNER_ENVIRONMENT in `flags` no environment comes: the
// program's has not changed since it started the runner, and the child keeps the runner's.
struct Request {
    std::uint64_t id;
    std::uint32_t argument_count;
    std::uint32_t environment_count;
    std::uint32_t payload_bytes;
    std::uint32_t flags;
};

inline constexpr std::uint32_t RUNNER_ENVIRONMENT = 1;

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

// The socket's type, for both ends.
inline constexpr int SOCKET_TYPE = SOCK_SEQPACKET;
// Larger requests are refused; the program then starts the tool itself.
inline constexpr std::uint32_t MAX_PAYLOAD = 4u << 20;
// A packet may hold no more than the sender's buffer: the program asks for this much.
inline constexpr int SEND_BUFFER_BYTES = static_cast<int>(MAX_PAYLOAD + sizeof(Request));

// Sends the header with the two pipes attached and the payload as one packet. False with
// errno set on an error; EMSGSIZE when the request is larger than a packet may be.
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
    return sent == static_cast<ssize_t>(sizeof request + request.payload_bytes);
}

// One request as a reader took it from the socket.
struct Received {
    enum Outcome { Taken, Malformed, Ended };
    Outcome outcome = Ended;
    Request request{};
    // The pipes sent with it; -1 when none came.
    int fds[2] = {-1, -1};
    std::string payload;
};

// Looks at the header of the next request without taking it off the socket: the packet
// stays for whoever takes it next. False at the end of the stream.
inline bool peek_request(int socket, Request &request)
{
    for (;;) {
        request = Request{};
        const ssize_t count = ::recv(socket, &request, sizeof request, MSG_PEEK);
        if (count < 0 && errno == EINTR)
            continue;
        return count > 0;
    }
}

// Takes the next request off the socket, whole, once its header has been looked at
// (`peeked`) by the only reader of the socket. A packet too short for its header or larger
// than MAX_PAYLOAD is Malformed: it is dropped (its pipes closed) and affects no other request.
inline Received receive_peeked_request(int socket, const Request &peeked)
{
    Received in;
    // Read straight into the header and the payload's own string. One byte more than the
    // header promises tells a packet longer than it says.
    in.payload.resize(std::min(peeked.payload_bytes, MAX_PAYLOAD) + 1);
    char control[CMSG_SPACE(2 * sizeof(int))];
    iovec parts[2] = {{&in.request, sizeof in.request}, {in.payload.data(), in.payload.size()}};
    msghdr message{};
    message.msg_iov = parts;
    message.msg_iovlen = 2;
    message.msg_control = control;
    message.msg_controllen = sizeof control;
    ssize_t count = -1;
    do {
        count = ::recvmsg(socket, &message, MSG_CMSG_CLOEXEC);
    } while (count < 0 && errno == EINTR);
    if (count <= 0)
        return in;
    for (cmsghdr *header = CMSG_FIRSTHDR(&message); header; header = CMSG_NXTHDR(&message, header)) {
        if (header->cmsg_level == SOL_SOCKET && header->cmsg_type == SCM_RIGHTS
            && header->cmsg_len == CMSG_LEN(2 * sizeof(int)))
            std::memcpy(in.fds, CMSG_DATA(header), 2 * sizeof(int));
    }
    in.outcome = Received::Malformed;
    if (static_cast<std::size_t>(count) < sizeof(Request))
        in.request = Request{};
    const bool whole = static_cast<std::size_t>(count) >= sizeof(Request) && !(message.msg_flags & MSG_TRUNC)
        && in.request.payload_bytes == static_cast<std::size_t>(count) - sizeof(Request);
    if (!whole || in.fds[0] < 0 || in.fds[1] < 0) {
        for (int &fd : in.fds) {
            if (fd >= 0)
                ::close(fd);
            fd = -1;
        }
        in.payload.clear();
        return in;
    }
    in.payload.resize(in.request.payload_bytes);
    in.outcome = Received::Taken;
    return in;
}

// The same without a look first.
inline Received receive_request(int socket)
{
    Request peeked{};
    if (!peek_request(socket, peeked))
        return Received{};
    return receive_peeked_request(socket, peeked);
}

} // namespace warm_runner
