#pragma once

#include <QString>

// The program's own options. Every other argument is left for the toolkit, which reads
// its own (-platform, -style, ...) and ignores the rest.
struct CommandLine {
    bool background = false;
    // Text to print before ending at once (--help, --version); empty to start normally.
    QString print_and_exit;
};

CommandLine read_command_line(int argc, const char *const *argv);

// "korvane <version>".
QString version_text();
QString help_text();
