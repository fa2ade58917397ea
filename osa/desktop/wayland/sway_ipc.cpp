/*
 * Talks to sway over its Unix socket in the i3 IPC format. connect opens the socket with time
 * limits on it, and ask sends one header and payload, then blocks until the matching header and
 * body are read and parsed. Requests and replies share one stream, so calls must not overlap.
 */
#include "sway_ipc.h"

#include "socket_io.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <cstring>

#include <sys/socket.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

constexpr char kMagic[] = {'i', '3', '-', 'i', 'p', 'c'};
// 6 bytes of magic and two 4-byte numbers, length and type, make 14. The magic is a list of
// characters so that no closing NUL is counted.
constexpr std::size_t kHeader = sizeof kMagic + 2 * sizeof(std::uint32_t);
// A whole tree of a busy desktop is well below this; more is not a reply.
constexpr std::uint32_t kMaxReply = 64u << 20;

} // namespace

std::unique_ptr<SwayIpc> SwayIpc::connect()
{
    const char *path = std::getenv("SWAYSOCK");
    // The length check is what lets the strcpy below fit, closing NUL included.
    if (!path || !*path || std::strlen(path) >= sizeof(sockaddr_un::sun_path))
        return nullptr;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return nullptr;
    // A compositor that hangs must not hang the script past its own limit.
    const timeval limit{3, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strcpy(address.sun_path, path);
    if (::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0) {
        ::close(fd);
        return nullptr;
    }
    // From here on the object owns the descriptor and closes it in its destructor.
    return std::unique_ptr<SwayIpc>(new SwayIpc(fd));
}

SwayIpc::~SwayIpc() { ::close(socket_); }

std::optional<nlohmann::json> SwayIpc::ask(Message type, const std::string &payload)
{
    char header[kHeader];
    std::memcpy(header, kMagic, sizeof kMagic);
    const auto length = static_cast<std::uint32_t>(payload.size());
    const auto kind = static_cast<std::uint32_t>(type);
    std::memcpy(header + sizeof kMagic, &length, sizeof length);
    std::memcpy(header + sizeof kMagic + sizeof length, &kind, sizeof kind);
    if (!socket_io::send_all(socket_, header, kHeader) || !socket_io::send_all(socket_, payload.data(), payload.size()))
        return std::nullopt;

    char reply[kHeader];
    if (!socket_io::read_exactly(socket_, reply, kHeader) || std::memcmp(reply, kMagic, sizeof kMagic) != 0)
        return std::nullopt;
    std::uint32_t size = 0;
    std::memcpy(&size, reply + sizeof kMagic, sizeof size);
    // Checked before the body is allocated, as the size comes from the other end.
    if (size > kMaxReply)
        return std::nullopt;
    std::string body(size, '\0');
    if (!socket_io::read_exactly(socket_, body.data(), size))
        return std::nullopt;
    // With false as the last argument, bad JSON gives a discarded value instead of an exception.
    nlohmann::json answer = nlohmann::json::parse(body, nullptr, false);
    if (answer.is_discarded())
        return std::nullopt;
    return answer;
}
