#include "platform/cloexec_pipe.h"

#include <fcntl.h>
#include <unistd.h>

// macOS has no pipe2; the short window before FD_CLOEXEC is set only risks a child
// holding a pipe end, which the runner tolerates (it stops reading once its child exits).
bool open_cloexec_pipe(int fds[2])
{
    if (::pipe(fds) != 0)
        return false;
    ::fcntl(fds[0], F_SETFD, FD_CLOEXEC);
    ::fcntl(fds[1], F_SETFD, FD_CLOEXEC);
    return true;
}
