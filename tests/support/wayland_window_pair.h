#pragma once

#include <QProcess>
#include <QString>

// Two plain Wayland windows of our own (tests/wayland_window), "alpha" and "beta", each saying
// when it gains or loses the focus; the window suites of every compositor use them.
class WaylandWindowPair {
public:
    WaylandWindowPair() = default;
    ~WaylandWindowPair();
    WaylandWindowPair(const WaylandWindowPair &) = delete;
    WaylandWindowPair &operator=(const WaylandWindowPair &) = delete;

    // Opens alpha, then beta on WAYLAND_DISPLAY; true once beta has the focus and alpha lost it.
    bool open(const QString &program);
    QProcess &alpha() { return alpha_; }
    QProcess &beta() { return beta_; }

    // Waits for the window to say it has (or lost) the focus; its last word counts.
    static bool becomes(QProcess &window, const QString &state);
    // Rows (set, get, expected) that set a window's bounds, or its position and size, and read
    // them back.
    static void add_bounds_rows();
    // The body of a test over those rows: sets, then reads back until the window has taken
    // its new place and size (its program answers the compositor first).
    static void check_bounds_row();
    // Checks every compositor's suite makes: bringing forward a process with no window is a
    // -1728 error; once alpha's process is hidden, alpha has no window 1.
    static void check_no_such_window();
    static void check_alpha_hidden();

private:
    QProcess alpha_;
    QProcess beta_;
};
