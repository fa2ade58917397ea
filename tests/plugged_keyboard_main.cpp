// `wayland_plugged_keyboard`: plugs a keyboard that is never typed on into the compositor
// WAYLAND_DISPLAY names, as every desktop has one, and keeps it until killed. The benchmarks
// start it before a headless compositor's windows.
#include "support/plugged_keyboard.h"

#include <cstdio>
#include <unistd.h>

int main()
{
    PluggedKeyboard keyboard;
    if (!keyboard.ok()) {
        std::fprintf(stderr, "no virtual keyboard on this compositor\n");
        return 1;
    }
    std::printf("plugged\n");
    std::fflush(stdout);
    pause();
    return 0;
}
