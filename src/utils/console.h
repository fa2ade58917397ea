#pragma once

#include <QString>

#include <functional>

// Prints one tagged line to standard output in one piece, so lines from several
// threads never interleave.
void print_line(const QString &line);

// Tests catch the printed lines here; an empty sink restores standard output.
using LineSink = std::function<void(const QString &line)>;
void set_line_sink(LineSink sink);
