/*
 * Tries sway first, then KWin, whose null result goes straight to the caller.
 */
#include "window_places.h"

#include "kde/kwin_windows.h"
#include "wayland/sway_windows.h"

std::unique_ptr<WindowPlaces> WindowPlaces::for_session()
{
    if (std::unique_ptr<WindowPlaces> sway = SwayWindows::connect())
        return sway;
    return KWinWindows::connect();
}
