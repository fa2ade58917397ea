#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// A Wayland window (wev's) that writes down every key it is given. Each press of a key that is
// not itself a modifier is noted as the symbol the window reads, after the modifiers held
// then: "a", "Shift+Z", "Shift+Control+Z", "Mod1+q" (Alt), "Mod4+Right" (Super).
class WaylandKeyRecorder {
public:
    WaylandKeyRecorder() = default;
    ~WaylandKeyRecorder();
    WaylandKeyRecorder(const WaylandKeyRecorder &) = delete;
    WaylandKeyRecorder &operator=(const WaylandKeyRecorder &) = delete;

    // Opens the window on WAYLAND_DISPLAY and waits until it has the keyboard's focus.
    bool start();
    // The presses noted since the last call: waits until `at_least` arrived (or a generous
    // time passed), then until nothing more comes for a moment.
    QStringList presses(int at_least = 0);
    // The keymaps the window was given since the last call: one each time the keys start
    // coming from a keyboard it has not been typed into last.
    int take_keymaps();

private:
    void read_lines();

    QProcess wev_;
    QByteArray pending_;
    QStringList presses_;
    QString modifiers_;
    bool focused_ = false;
    bool in_press_ = false;
    int keymaps_ = 0;
};
