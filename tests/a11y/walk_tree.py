#!/usr/bin/env python3
"""Reads Korvane's windows through the accessibility bus, as a screen reader does.

Fails when a control that takes the keyboard has no name, and walks "add a mapping, learn its
note, save it, run it, delete it" using only what the bus offers (names, actions, editable text
and key presses) and a pad on the run's own JACK server.
Exits 77 when the program never shows up on the bus.
"""
import sys
import time

import gi
import rtmidi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

APP_NAME = "Korvane"
WAIT_S = 60


def children(node):
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            yield child


def states(node):
    return node.get_state_set()


def showing(node):
    return states(node).contains(Atspi.StateType.SHOWING)


def walk(node, depth=0):
    yield node
    if depth > 40:
        return
    for child in children(node):
        yield from walk(child, depth + 1)


def describe(node):
    return f"{node.get_role_name()} '{node.get_name()}'"


def wait_for(what, find, timeout=WAIT_S):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        try:
            found = find()
        except gi.repository.GLib.GError:
            found = None
        if found:
            return found
        time.sleep(0.25)
    raise TimeoutError(f"waited {timeout}s for {what}")


def application():
    desktop = Atspi.get_desktop(0)
    for app in children(desktop):
        if app.get_name() == APP_NAME:
            return app
    return None


def window(app, role, title=None):
    for top in children(app):
        if top.get_role_name() == role and showing(top) and (title is None or top.get_name() == title):
            return top
    return None


def find(root, role, name):
    for node in walk(root):
        if node.get_role_name() == role and node.get_name() == name and showing(node):
            return node
    return None


def unnamed_focusable(root):
    bad = []
    for node in walk(root):
        st = states(node)
        if st.contains(Atspi.StateType.FOCUSABLE) and st.contains(Atspi.StateType.SHOWING) \
                and not node.get_name().strip():
            bad.append(describe(node))
    return bad


def press(node):
    count = Atspi.Action.get_n_actions(node)
    if count == 0:
        raise RuntimeError(f"{describe(node)} offers no action")
    for i in range(count):
        if Atspi.Action.get_action_name(node, i) in ("Press", "press", "click"):
            return Atspi.Action.do_action(node, i)
    return Atspi.Action.do_action(node, 0)


def type_into(node, text):
    if not Atspi.EditableText.set_text_contents(node, text):
        raise RuntimeError(f"{describe(node)} cannot be written")


def focused_in(root):
    for node in walk(root):
        if states(node).contains(Atspi.StateType.FOCUSED):
            return node
    return None


def text_of(node):
    return Atspi.Text.get_text(node, 0, Atspi.Text.get_character_count(node))


def key(keysym):
    Atspi.generate_keyboard_event(keysym, None, Atspi.KeySynthType.PRESSRELEASE | Atspi.KeySynthType.SYM)


failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
        print("FAIL:", message)
    else:
        print("ok:", message)


def main():
    try:
        app = wait_for("Korvane on the accessibility bus", application)
    except TimeoutError as error:
        print(error)
        return 77
    main_window = wait_for("the main window", lambda: window(app, "frame", "Korvane"))

    rows = wait_for("the mapping rows", lambda: [n for n in walk(main_window)
                                                 if n.get_role_name() == "list item" and showing(n)])
    names = [row.get_name() for row in rows]
    check("Play / Pause, Note On 36, any channel, any device" in names, f"rows read as mappings: {names}")
    check(any(n.startswith("Volume Fader, CC 7, values 0 to 127, channel 2, only from nanoKONTROL2")
              for n in names), "a locked controller row names its device and channel")

    bad = unnamed_focusable(main_window)
    check(not bad, f"every control of the main window has a name {bad}")
    check(find(main_window, "text", "Filter mappings") is not None or len(rows) < 10,
          "the filter field is named when shown")

    press(wait_for("+ New Mapping", lambda: find(main_window, "push button", "+ New Mapping")))
    editor = wait_for("the editor", lambda: window(app, "dialog", "New Mapping"))
    bad = unnamed_focusable(editor)
    check(not bad, f"every control of the editor has a name {bad}")
    for role, name in [("text", "Description"), ("text", "MIDI Trigger"), ("text", "AppleScript"),
                       ("push button", "Device: None"), ("push button", "Trigger Type: NOTE ON"),
                       ("check box", "MIDI Learn"), ("push button", "Copy Spotify: Play/Pause"),
                       ("push button", "Save Mapping")]:
        check(find(editor, role, name) is not None, f"the editor has a {role} named '{name}'")

    # Screen reader only: fill in the form, learn the note from a pad, save, find the new row,
    # run it, delete it. (A checkable button such as MIDI Learn is a check box on the bus.)
    type_into(find(editor, "text", "Description"), "Walked")
    press(find(editor, "check box", "MIDI Learn"))
    trigger = find(editor, "text", "MIDI Trigger")
    pad = rtmidi.MidiOut(rtmidi.API_UNIX_JACK, name="Walk")
    pad.open_virtual_port("Walk Pad")

    def learnt():
        pad.send_message([0x90, 44, 100])
        pad.send_message([0x80, 44, 0])
        return text_of(trigger) == "44"

    wait_for("the learnt note in the MIDI Trigger field", learnt, timeout=30)
    check(True, "MIDI Learn took the pad's note into the trigger field")
    type_into(find(editor, "text", "AppleScript"), "return 1")
    press(find(editor, "push button", "Save Mapping"))
    spoken = "Walked, Note On 44,"
    row = wait_for("the saved row", lambda: next((n for n in walk(main_window) if n.get_role_name() == "list item"
                                                  and n.get_name().startswith(spoken) and showing(n)), None))
    check(True, f"the saved mapping reads as a row: {row.get_name()}")

    # As a screen reader user would: the list takes the keyboard, End goes to the newest row,
    # Delete deletes it after asking.
    mapping_list = find(main_window, "list", "Mappings")
    for _ in range(20):
        focused = focused_in(main_window)
        if focused is not None and focused.get_role_name() in ("list", "list item") and focused.get_name() != "Incoming MIDI events":
            break
        key(0xFF09)  # Tab
        time.sleep(0.2)
    check(mapping_list is not None and focused is not None and focused.get_role_name() in ("list", "list item"),
          f"Tab reaches the mapping list (focus on {describe(focused) if focused else 'nothing'})")
    key(0xFF57)  # End
    wait_for("the saved row to be chosen", lambda: states(row).contains(Atspi.StateType.SELECTED)
             or states(row).contains(Atspi.StateType.FOCUSED), timeout=10)
    # Space runs the chosen mapping; its row then tells how the run went.
    key(0x20)
    row = wait_for("the row to tell the run went well",
                   lambda: next((n for n in walk(main_window) if n.get_role_name() == "list item"
                                 and n.get_name().startswith(spoken) and "Last run OK" in n.get_name()), None))
    check(True, f"Space on the row ran it: {row.get_name()}")
    key(0xFFFF)  # Delete
    question = wait_for("the delete question", lambda: window(app, "dialog", "Delete Mapping")
                        or window(app, "alert", "Delete Mapping"))
    press(wait_for("Yes", lambda: find(question, "push button", "&Yes") or find(question, "push button", "Yes")))
    wait_for("the row to go", lambda: not any(n.get_role_name() == "list item" and n.get_name().startswith(spoken)
                                              and showing(n) for n in walk(main_window)))
    check(True, "Delete on the focused row deleted it")

    return 1 if failures else 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except (TimeoutError, RuntimeError) as error:
        print("FAIL:", error)
        sys.exit(1)
