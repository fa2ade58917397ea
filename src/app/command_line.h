#pragma once

#include <QString>

// The program's own options. The toolkit's own (-platform, -style, ...) are left for it; any
// other option is a mistake, answered with the usage and exit status 2.
struct CommandLine {
    bool background = false;
    // Text to print before ending at once (--help, --version, a mistake); empty to start normally.
    QString print_and_exit;
    // The status to end with after printing: 0, or 2 for an option nobody knows.
    int exit_status = 0;
};

CommandLine read_command_line(int argc, const char *const *argv);

// "korvane <version>".
QString version_text();
QString help_text();
