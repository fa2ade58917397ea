#!/usr/bin/env python3
"""The savvy do-it-yourself alternative of the action benchmark: python-rtmidi, and the action
made in-process for each Note On 36, with no program started. The connection to the bus or
the X display is opened once, before the first note.

    e2e_diy_actions.py notify|key|playpause PORT_PART READY_FILE

notify: Notify on the session bus (dbus-python); key: "a" pressed and let go through XTest
(python-xlib); playpause: MPRIS PlayPause at org.mpris.MediaPlayer2.benchplayer.
"""
import sys
import threading
import time

import rtmidi


def make_action(kind):
    if kind == "key":
        from Xlib import X, XK, display
        from Xlib.ext import xtest

        screen = display.Display()
        code = screen.keysym_to_keycode(XK.string_to_keysym("a"))

        def press():
            xtest.fake_input(screen, X.KeyPress, code)
            xtest.fake_input(screen, X.KeyRelease, code)
            screen.sync()

        return press
    import dbus

    bus = dbus.SessionBus()
    if kind == "notify":
        service = dbus.Interface(bus.get_object("org.freedesktop.Notifications", "/org/freedesktop/Notifications", introspect=False),
                                 "org.freedesktop.Notifications")
        no_actions = dbus.Array([], signature="s")
        no_hints = dbus.Dictionary({}, signature="sv")
        return lambda: service.Notify("diy", dbus.UInt32(0), "", "x", "", no_actions, no_hints, -1)
    player = dbus.Interface(bus.get_object("org.mpris.MediaPlayer2.benchplayer", "/org/mpris/MediaPlayer2", introspect=False),
                            "org.mpris.MediaPlayer2.Player")
    return player.PlayPause


def main():
    kind, wanted, ready_file = sys.argv[1:4]
    action = make_action(kind)
    lock = threading.Lock()
    midi_in = rtmidi.MidiIn(rtmidi.API_UNIX_JACK, name="Korvane Bench DIY")
    for _ in range(600):
        ports = [n for n, name in enumerate(midi_in.get_ports()) if wanted in name]
        if ports:
            break
        time.sleep(0.1)
    else:
        sys.exit("e2e_diy_actions.py: no port named like " + wanted)

    def on_message(event, _data):
        message, _delta = event
        if len(message) >= 3 and message[0] & 0xF0 == 0x90 and message[1] == 36 and message[2] > 0:
            with lock:
                action()

    midi_in.set_callback(on_message)
    midi_in.open_port(ports[0])
    with open(ready_file, "w") as ready:
        ready.write("ready\n")
    while True:
        time.sleep(1)


if __name__ == "__main__":
    main()
