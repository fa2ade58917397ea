#pragma once

#include <string>

// Finder's counterparts: showing a file in the file manager, opening a file or folder with the
// application the desktop picks, and Terminal's `do script` in a new terminal window.
class DesktopFiles {
public:
    static void reveal(const std::string &path);
    static void open(const std::string &path);
    // The window stays open with a shell once the command ends, as Terminal's does.
    static void run_in_terminal(const std::string &command);
};
