#pragma once

#include <QString>

#include <functional>

// Prints one tagged line to standard output in one piece, so lines from several
// threads never interleave. The caller never waits for the output: lines are queued
// for a writer thread, and when the output stops taking them and the queue is full,
// new lines are dropped and their number printed once the output moves again.
void print_line(const QString &line);

// Tests catch the printed lines here, on the printing thread; an empty sink restores
// standard output.
using LineSink = std::function<void(const QString &line)>;
void set_line_sink(LineSink sink);
