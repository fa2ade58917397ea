#pragma once

#include <cstddef>

// Whole messages over a local stream socket, for the clients of sway and of the key holder.
namespace socket_io {

// False once the other end is gone; no SIGPIPE either way.
bool send_all(int socket, const char *data, std::size_t size);
// False when the stream ends or fails before `size` bytes came.
bool read_exactly(int socket, char *data, std::size_t size);

} // namespace socket_io
