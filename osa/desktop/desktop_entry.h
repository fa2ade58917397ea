#pragma once

#include <string>
#include <vector>

// An application's desktop entry, found by name in the XDG data folders.
class DesktopEntry {
public:
    // Matches the file name (firefox.desktop, org.mozilla.firefox.desktop) or the Name= line,
    // ignoring case. False when no entry matches.
    bool find(const std::string &app);
    // Matches the file name only (com.spotify.Client.desktop), ignoring case: how an application
    // ID names its entry.
    bool find_id(const std::string &id);

    // The entry's Name= line.
    const std::string &name() const { return name_; }

    // The Name= of the entry with that application ID, or "" when none is installed.
    static std::string name_for_id(const std::string &id);

    // The entry's command split by the desktop-entry quoting rules, field codes removed.
    const std::vector<std::string> &command() const { return command_; }
    const std::string &path() const { return path_; }

    static std::vector<std::string> split_exec(const std::string &exec);
    static std::vector<std::string> search_folders();

private:
    bool load(const std::string &file);

    std::string path_;
    std::string name_;
    std::vector<std::string> command_;
};
