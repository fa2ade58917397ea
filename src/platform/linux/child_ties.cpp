/*
 * Keeps child processes from outliving their parent or inheriting its open files, through
 * close-on-exec marks, closed descriptor ranges and a death signal.
 */
#include "platform/child_ties.h"

#include <climits>
#include <csignal>

#include <cstdlib>

#include <dirent.h>
#include <fcntl.h>
#include <sys/prctl.h>
#include <unistd.h>

void mark_descriptors_close_on_exec()
{
    DIR *folder = ::opendir("/proc/self/fd");
    if (!folder)
        return;
    while (const dirent *entry = ::readdir(folder)) {
        const int fd = std::atoi(entry->d_name);
        // The entries "." and ".." give 0 and drop out here with the standard streams; the
        // folder's own descriptor is closed below.
        if (fd <= STDERR_FILENO || fd == ::dirfd(folder))
            continue;
        const int flags = ::fcntl(fd, F_GETFD);
        if (flags >= 0 && !(flags & FD_CLOEXEC))
            ::fcntl(fd, F_SETFD, flags | FD_CLOEXEC);
    }
    ::closedir(folder);
}

void tie_child_to_parent(pid_t parent)
{
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    // Checked after the tie is made: a parent that ended before it would go unnoticed.
    if (::getppid() != parent)
        ::_exit(127);
}

void close_inherited_descriptors(int keep)
{
    // With keep 7 this closes 3 to 6 and the next call closes 8 and up; with keep 3 nothing lies
    // below it.
    if (keep > 3)
        ::close_range(3, static_cast<unsigned>(keep) - 1, 0);
    ::close_range(keep >= 3 ? static_cast<unsigned>(keep) + 1 : 3, UINT_MAX, 0);
}

void spawn_closes_descriptors_from(posix_spawn_file_actions_t *actions, int first)
{
    posix_spawn_file_actions_addclosefrom_np(actions, first);
}
