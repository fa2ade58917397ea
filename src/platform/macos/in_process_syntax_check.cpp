#include "platform/in_process_syntax_check.h"

// The system's osacompile runs only as a process of its own.
InProcessSyntaxCheck in_process_syntax_check()
{
    return nullptr;
}
