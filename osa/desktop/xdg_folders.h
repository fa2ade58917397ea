#pragma once

#include <string>

// The Linux folders standing in for the ones `path to` names: the XDG user folders
// (~/.config/user-dirs.dirs), the home folder, the temporary folder and a few fixed places.
class XdgFolders {
public:
    // POSIX path ending in "/", or "" for a folder with no counterpart here.
    static std::string path(const std::string &folder);
    // The same for `path to`: a folder with no counterpart is "not supported".
    static std::string path_to(const std::string &folder);
    static std::string home();
};
