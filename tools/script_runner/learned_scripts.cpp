#include "learned_scripts.h"

#include "utils/warm_runner_protocol.h"

#include <algorithm>

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

LearnedScripts::~LearnedScripts()
{
    if (_file >= 0)
        ::close(_file);
}

void LearnedScripts::learn(std::string_view script)
{
    if (script.empty() || script.size() > MAX_SCRIPT_BYTES)
        return;
    if (!_scripts.empty() && _scripts.front() == script)
        return;
    const auto known = std::find(_scripts.begin(), _scripts.end(), script);
    if (known != _scripts.end()) {
        _total_bytes -= known->size();
        _scripts.erase(known);
    }
    _scripts.insert(_scripts.begin(), std::string(script));
    _total_bytes += script.size();
    while (_scripts.size() > MAX_SCRIPTS || _total_bytes > MAX_TOTAL_BYTES) {
        _total_bytes -= _scripts.back().size();
        _scripts.pop_back();
    }
    _changed = true;
}

int LearnedScripts::descriptor()
{
    if (!_changed)
        return _file;
    _changed = false;
    if (_file >= 0)
        ::close(_file);
    _file = ::memfd_create("korvane-learned-scripts", MFD_CLOEXEC);
    if (_file < 0)
        return -1;
    std::string contents;
    for (const std::string &script : _scripts)
        warm_runner::append_string(contents, script);
    // Short only when memory runs out: the spares then learn nothing.
    if (::write(_file, contents.data(), contents.size()) != static_cast<ssize_t>(contents.size())) {
        ::close(_file);
        _file = -1;
    }
    return _file;
}

std::vector<std::string> LearnedScripts::read(int fd)
{
    std::vector<std::string> scripts;
    struct stat status {};
    if (::fstat(fd, &status) != 0 || status.st_size <= 0
        || static_cast<std::uint64_t>(status.st_size) > MAX_TOTAL_BYTES + MAX_SCRIPTS * sizeof(std::uint32_t))
        return scripts;
    std::string contents(static_cast<std::size_t>(status.st_size), '\0');
    if (::pread(fd, contents.data(), contents.size(), 0) != static_cast<ssize_t>(contents.size()))
        return scripts;
    std::size_t at = 0;
    while (at < contents.size() && scripts.size() < MAX_SCRIPTS) {
        std::string_view script;
        if (!warm_runner::next_string(contents, at, script) || script.size() > MAX_SCRIPT_BYTES)
            return {};
        scripts.emplace_back(script);
    }
    return scripts;
}
