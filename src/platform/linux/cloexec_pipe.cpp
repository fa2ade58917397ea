/*
 * Makes a pipe whose ends are close-on-exec from the start, leaving no gap for another thread's
 * fork.
 */
#include "platform/cloexec_pipe.h"

#include <fcntl.h>
#include <unistd.h>

bool open_cloexec_pipe(int fds[2])
{
    return ::pipe2(fds, O_CLOEXEC) == 0;
}
