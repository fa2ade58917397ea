#pragma once

#include <cstddef>

// Whole messages over a local stream socket: sway's and the key holder's clients, and the
// warm runner with its spares.
namespace socket_io {

// False once the other end is gone; no SIGPIPE either way.
bool send_all(int socket, const void *data, std::size_t size);
// False when the stream ends or fails before `size` bytes came.
bool read_exactly(int socket, void *data, std::size_t size);

} // namespace socket_io
