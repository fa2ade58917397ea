#pragma once

// A pipe whose two ends are closed on exec from the start, so a child started by
// another thread at the same moment never inherits them. False with errno set on
// failure.
bool open_cloexec_pipe(int fds[2]);
