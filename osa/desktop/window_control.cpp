#include "window_control.h"

#include "x11/x_windows.h"

std::unique_ptr<WindowControl> WindowControl::for_session() { return std::make_unique<XWindows>(); }
