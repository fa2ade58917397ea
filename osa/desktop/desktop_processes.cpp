/*
 * Lists processes and looks for applications among them by walking the numeric folders of /proc. A
 * process can end between the directory listing and the reading of its files; its files then read
 * as empty text and it simply fails to match. Names are compared in lower case, and each wanted
 * name is first expanded by name_forms.
 */
#include "desktop_processes.h"

#include <algorithm>
#include <dirent.h>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace {

// The kernel keeps at most 15 bytes of a command name.
constexpr std::size_t kCommLength = 15;

std::string lower(std::string s)
{
    for (char &c : s)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// Reads to the end of the stream instead of asking for a size, because files in /proc report a
// size of 0. A file that cannot be opened gives "".
std::string read_file(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string base_name(const std::string &path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

std::vector<std::string> DesktopProcesses::name_forms(const std::string &app)
{
    const std::string name = lower(app);
    std::string joined;
    std::string dashed;
    for (char c : name) {
        if (c != ' ')
            joined += c;
        dashed += c == ' ' ? '-' : c;
    }
    std::vector<std::string> forms{name};
    // A name without blanks yields the same text three times, so "firefox" gives a single form.
    for (const std::string &form : {joined, dashed})
        if (std::find(forms.begin(), forms.end(), form) == forms.end())
            forms.push_back(form);
    return forms;
}

std::vector<std::string> DesktopProcesses::names()
{
    std::vector<std::pair<long, std::string>> found;
    DIR *proc = opendir("/proc");
    if (!proc)
        return {};
    while (const dirent *entry = readdir(proc)) {
        const std::string pid = entry->d_name;
        if (pid.empty() || !std::all_of(pid.begin(), pid.end(), [](char c) { return c >= '0' && c <= '9'; }))
            continue;
        std::string comm = read_file("/proc/" + pid + "/comm");
        if (!comm.empty() && comm.back() == '\n')
            comm.pop_back();
        if (!comm.empty())
            found.emplace_back(std::stol(pid), comm);
    }
    closedir(proc);
    // The ids are sorted as numbers, so 9 comes before 10. The search below then keeps the first,
    // lowest id for a repeated name.
    std::sort(found.begin(), found.end());
    std::vector<std::string> out;
    for (const auto &p : found)
        if (std::find(out.begin(), out.end(), p.second) == out.end())
            out.push_back(p.second);
    return out;
}

bool DesktopProcesses::running(const std::vector<std::string> &names)
{
    // Empty forms are left out because a kernel thread has an empty command line, and its empty
    // program name would equal them.
    std::vector<std::string> wanted;
    for (const std::string &name : names)
        for (const std::string &form : name_forms(name))
            if (!form.empty())
                wanted.push_back(form);
    DIR *proc = opendir("/proc");
    if (!proc)
        return false;
    // This process is left out so that it cannot match its own name.
    const std::string self = std::to_string(getpid());
    bool found = false;
    while (const dirent *entry = readdir(proc)) {
        const std::string pid = entry->d_name;
        if (pid.empty() || !std::all_of(pid.begin(), pid.end(), [](char c) { return c >= '0' && c <= '9'; })
            || pid == self)
            continue;
        std::string comm = lower(read_file("/proc/" + pid + "/comm"));
        if (!comm.empty() && comm.back() == '\n')
            comm.pop_back();
        const std::string cmdline = read_file("/proc/" + pid + "/cmdline");
        // Arguments in cmdline are separated by zero bytes, so the part before the first one is
        // the program as it was started.
        const std::string program = lower(base_name(cmdline.substr(0, cmdline.find('\0'))));
        for (const std::string &name : wanted) {
            // The wanted name is cut to the kernel's limit before it is compared:
            // "gnome-calculator" has 16 characters and appears in comm as "gnome-calculato". The
            // program name is not cut, so it is compared whole.
            if ((!comm.empty() && name.substr(0, kCommLength) == comm) || name == program) {
                found = true;
                break;
            }
        }
        if (found)
            break;
    }
    closedir(proc);
    return found;
}
