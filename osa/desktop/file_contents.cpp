#include "file_contents.h"

#include "action_error.h"

#include <cerrno>
#include <cstdio>
#include <memory>

namespace {

// A script reads settings and notes; a larger file would only fill the memory of a short run.
constexpr long kMaxBytes = 64L * 1024 * 1024;

} // namespace

std::string read_file_contents(const std::string &path)
{
    std::unique_ptr<FILE, int (*)(FILE *)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file) {
        if (errno == ENOENT || errno == ENOTDIR)
            throw ActionError("File " + path + " wasn’t found.", -43);
        throw ActionError("Access to " + path + " is not allowed.", -5000);
    }
    std::string bytes;
    char buffer[65536];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) {
        if (static_cast<long>(bytes.size() + got) > kMaxBytes)
            throw ActionError("“read” of a file over 64 MB is not supported on this system.", -1708);
        bytes.append(buffer, got);
    }
    // A folder opens but does not read.
    if (std::ferror(file.get()))
        throw ActionError("Access to " + path + " is not allowed.", -5000);
    return bytes;
}
