#include "platform/child_ties.h"

#include <fcntl.h>
#include <unistd.h>

void mark_descriptors_close_on_exec()
{
    const int last = ::getdtablesize();
    for (int fd = 3; fd < last; ++fd) {
        const int flags = ::fcntl(fd, F_GETFD);
        if (flags >= 0 && !(flags & FD_CLOEXEC))
            ::fcntl(fd, F_SETFD, flags | FD_CLOEXEC);
    }
}

void tie_child_to_parent(pid_t parent)
{
    // macOS has no parent-death signal; a child whose parent has already gone still ends.
    if (::getppid() != parent)
        ::_exit(127);
}

void close_inherited_descriptors(int keep)
{
    const int last = ::getdtablesize();
    for (int fd = 3; fd < last; ++fd) {
        if (fd != keep)
            ::close(fd);
    }
}

void spawn_closes_descriptors_from(posix_spawn_file_actions_t *, int)
{
    // macOS runs its own osascript, without the warm runner that this is for.
}
