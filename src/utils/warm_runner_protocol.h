#pragma once

// What the program and its warm script runner (tools/script_runner) say to each other
// over one Unix stream socket. Plain C++ so both sides share it.
#include <cstdint>

namespace warm_runner {

// A request: this header, sent with the child's output and error pipes attached as
// SCM_RIGHTS, then `payload_bytes` of arguments, each a 32-bit length and its bytes.
struct Request {
    std::uint64_t id;
    std::uint32_t argument_count;
    std::uint32_t payload_bytes;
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
