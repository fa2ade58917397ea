// A window of a known class, title, place and size that says which process owns it, as a
// desktop application's does, for the suites that move and raise windows on a real X server.
//
//     plain_x_window <class> <title> <width>x<height>+<x>+<y>
//
// It runs until it is ended or its X server goes away.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstring>
#include <unistd.h>

int main(int argc, char **argv)
{
    unsigned width = 0;
    unsigned height = 0;
    int x = 0;
    int y = 0;
    if (argc != 4 || std::sscanf(argv[3], "%ux%u+%d+%d", &width, &height, &x, &y) != 4) {
        std::fprintf(stderr, "usage: plain_x_window <class> <title> <width>x<height>+<x>+<y>\n");
        return 2;
    }
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "plain_x_window: cannot open the display\n");
        return 1;
    }
    const Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), x, y, width, height, 0, 0,
                                              WhitePixel(display, DefaultScreen(display)));
    XClassHint klass{argv[1], argv[1]};
    XSetClassHint(display, window, &klass);
    XStoreName(display, window, argv[2]);
    XChangeProperty(display, window, XInternAtom(display, "_NET_WM_NAME", False),
                    XInternAtom(display, "UTF8_STRING", False), 8, PropModeReplace,
                    reinterpret_cast<unsigned char *>(argv[2]), static_cast<int>(std::strlen(argv[2])));
    const long pid = getpid();
    XChangeProperty(display, window, XInternAtom(display, "_NET_WM_PID", False), XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char *>(&pid), 1);
    // The place is the user's choice, so the window manager keeps it.
    XSizeHints hints{};
    hints.flags = USPosition | USSize;
    hints.x = x;
    hints.y = y;
    hints.width = static_cast<int>(width);
    hints.height = static_cast<int>(height);
    XSetWMNormalHints(display, window, &hints);
    XSelectInput(display, window, StructureNotifyMask);
    XMapWindow(display, window);
    XFlush(display);
    // A window manager that is still starting may lose the request to show the window: ask again.
    for (bool mapped = false; !mapped;) {
        for (int waited = 0; !mapped && waited < 50; ++waited) {
            while (!mapped && XPending(display)) {
                XEvent event;
                XNextEvent(display, &event);
                mapped = event.type == MapNotify;
            }
            usleep(10000);
        }
        if (!mapped) {
            XMapWindow(display, window);
            XFlush(display);
        }
    }
    for (XEvent event;;)
        XNextEvent(display, &event);
}
