/*
 * Keeps the portal's token in one small file below the user's state folder. load() and save() both
 * get the folder from path(), and an empty path makes load() return no token and save() do
 * nothing. Saving writes a second file and renames it over the first, so a reader finds either the
 * old token or the new one.
 */
#include "restore_token.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

std::string RestoreToken::path()
{
    const char *state = std::getenv("XDG_STATE_HOME");
    // A relative XDG_STATE_HOME is passed over for HOME: with HOME=/home/a the folder is
    // /home/a/.local/state/korvane.
    if (state && *state == '/')
        return std::string(state) + "/korvane";
    const char *home = std::getenv("HOME");
    return home && *home ? std::string(home) + "/.local/state/korvane" : "";
}

std::string RestoreToken::load()
{
    const std::string folder = path();
    if (folder.empty())
        return "";
    const int fd = open((folder + "/remote-desktop-token").c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return "";
    char buffer[512];
    const ssize_t n = read(fd, buffer, sizeof buffer);
    close(fd);
    std::string token = n > 0 ? std::string(buffer, static_cast<size_t>(n)) : "";
    while (!token.empty() && (token.back() == '\n' || token.back() == '\r'))
        token.pop_back();
    return token;
}

void RestoreToken::save(const std::string &token)
{
    const std::string folder = path();
    if (folder.empty())
        return;
    const std::string file = folder + "/remote-desktop-token";
    if (token.empty()) {
        unlink(file.c_str());
        return;
    }
    // Each folder level, so a fresh home works too.
    for (size_t slash = folder.find('/', 1); slash != std::string::npos; slash = folder.find('/', slash + 1))
        mkdir(folder.substr(0, slash).c_str(), 0700);
    mkdir(folder.c_str(), 0700);
    const std::string temporary = file + ".new";
    const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    // The mode given to open() counts only for a new file, so fchmod() also narrows a leftover
    // one. The rename comes last, after a full write and a close that succeeded.
    if (fd < 0 || fchmod(fd, 0600) != 0 || write(fd, token.data(), token.size()) != static_cast<ssize_t>(token.size())
        || close(fd) != 0 || rename(temporary.c_str(), file.c_str()) != 0) {
        std::fprintf(stderr, "[keys] can’t keep the portal’s permission in %s: %s\n", file.c_str(),
                     std::strerror(errno));
        if (fd >= 0)
            unlink(temporary.c_str());
    }
}
