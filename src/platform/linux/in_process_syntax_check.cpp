/*
 * Hands out a function pointer that runs osa_syntax_error() in the calling process and trims its
 * text.
 */
#include "platform/in_process_syntax_check.h"

#include "syntax_check.h"

namespace {

QString osa_check(const QString &script)
{
    return QString::fromStdString(osa_syntax_error(script.toStdString())).trimmed();
}

} // namespace

InProcessSyntaxCheck in_process_syntax_check()
{
    return &osa_check;
}
