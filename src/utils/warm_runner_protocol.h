#pragma once

// What the program and its warm script runner (tools/script_runner) say to each other
// over one Unix stream socket. Plain C++ so both sides share it.
#include <cerrno>
#include <cstddef>
#include <cstdint>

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

// Larger requests are refused; the program then starts the tool itself.
inline constexpr std::uint32_t MAX_PAYLOAD = 16u << 20;

} // namespace warm_runner
