#pragma once

#include <string>
#include <vector>

// An application's desktop entry, found by name in the XDG data folders.
class DesktopEntry {
public:
    // Matches the file name (firefox.desktop, org.mozilla.firefox.desktop) or the Name= line,
    // ignoring case. False when no entry matches.
    bool find(const std::string &app);

    // The entry's command split by the desktop-entry quoting rules, field codes removed.
    const std::vector<std::string> &command() const { return command_; }
    const std::string &path() const { return path_; }

    static std::vector<std::string> split_exec(const std::string &exec);
    static std::vector<std::string> search_folders();

private:
    bool load(const std::string &file);

    std::string path_;
    std::vector<std::string> command_;
};
