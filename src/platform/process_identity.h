#pragma once

// Names the running process (and, where the platform has one, its bundle) so the
// system's process lists and menus show `name`. Best effort: a platform that cannot
// do it is left alone, silently. Call before the application object exists.
void set_process_identity(const char *name);
