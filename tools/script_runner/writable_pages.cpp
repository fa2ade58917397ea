#include "writable_pages.h"

#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

#include <sys/mman.h>

void populate_writable_pages()
{
    std::FILE *maps = std::fopen("/proc/self/maps", "re");
    if (!maps)
        return;
    std::vector<std::pair<unsigned long, unsigned long>> ranges;
    char line[512];
    while (std::fgets(line, sizeof line, maps)) {
        unsigned long start = 0;
        unsigned long end = 0;
        char mode[5] = {};
        if (std::sscanf(line, "%lx-%lx %4s", &start, &end, mode) == 3 && std::strcmp(mode, "rw-p") == 0)
            ranges.emplace_back(start, end);
        // The rest of a line longer than the buffer.
        while (!std::strchr(line, '\n') && std::fgets(line, sizeof line, maps)) {
        }
    }
    std::fclose(maps);
    // A kernel before 5.14 refuses: its scripts fault their pages in as they write them.
    for (const auto &range : ranges)
        ::madvise(reinterpret_cast<void *>(range.first), range.second - range.first, MADV_POPULATE_WRITE);
}
