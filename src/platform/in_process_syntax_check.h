#pragma once

#include <QString>

// The syntax check of the platform's own osacompile, made in this process: the error text
// osacompile would print, or empty text when the script compiles. None where osacompile is
// a system tool that only its process can run.
using InProcessSyntaxCheck = QString (*)(const QString &script);
InProcessSyntaxCheck in_process_syntax_check();
