#pragma once

#include <vector>

// A window with the title bar and borders its window manager draws around it: what a Mac
// means by a window's bounds, position and size.
class XFrame {
public:
    // Reads where the window is now; throws ActionError when the display or the window is gone.
    explicit XFrame(unsigned long window);

    // {left, top, right, bottom} of the window with its frame.
    std::vector<int> bounds() const;
    // The window's own width and height that give its frame these bounds.
    std::vector<int> inner_size(const std::vector<int> &bounds) const;

private:
    int x_ = 0;  // the window's own area, on the screen
    int y_ = 0;
    int width_ = 0;
    int height_ = 0;
    long left_ = 0;  // _NET_FRAME_EXTENTS; zero without a window manager that draws frames
    long right_ = 0;
    long top_ = 0;
    long bottom_ = 0;
};
