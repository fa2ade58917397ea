#include "platform/process_identity.h"

#include <sys/prctl.h>

void set_process_identity(const char *name)
{
    // The kernel keeps at most 15 characters and cuts the rest itself.
    ::prctl(PR_SET_NAME, name, 0, 0, 0);
}
