#!/bin/sh
# Starts the real program on a private X display and session bus with the accessibility bus
# running, and has walk_tree.py read the window as a screen reader does.
# Usage: run_walk.sh KORVANE_BINARY
# Exits 77 (skipped) when a service cannot start, unless CI is "true": then that fails.
set -u
KORVANE="$1"
HERE="$(cd "$(dirname "$0")" && pwd)"

cannot() {
    echo "cannot run the accessibility walk: $1" >&2
    [ "${CI:-}" = true ] && exit 1
    exit 77
}
command -v Xvfb >/dev/null || cannot "Xvfb is missing"
command -v dbus-daemon >/dev/null || cannot "dbus-daemon is missing"
# The system's Python, which python3-gi belongs to, ahead of any other on the PATH.
PYTHON=/usr/bin/python3
[ -x "$PYTHON" ] || PYTHON=python3
"$PYTHON" -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null || cannot "python3-gi with Atspi is missing"
"$PYTHON" -c 'import rtmidi' 2>/dev/null || cannot "python3-rtmidi is missing"
command -v jackd >/dev/null || cannot "jackd is missing"
[ -x /usr/libexec/at-spi-bus-launcher ] || cannot "at-spi2-core is missing"

work=$(mktemp -d)
pids=""
cleanup() {
    for pid in $pids; do kill "$pid" 2>/dev/null; done
    rm -rf "$work"
}
trap cleanup EXIT INT TERM

export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
cp "$HERE/profile.json" "$HOME/.midi_app_profile.json"

exec 3>"$work/display"
Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x900x24 >/dev/null 2>&1 &
pids="$pids $!"
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || cannot "Xvfb did not start"
export DISPLAY=":$(cat "$work/display")"

# A window manager, so the window that is shown gets the keyboard as on a desktop.
if command -v openbox >/dev/null; then
    openbox >/dev/null 2>&1 &
    pids="$pids $!"
fi

address_and_pid=$(dbus-daemon --session --fork --print-address=1 --print-pid=1) || cannot "no session bus"
export DBUS_SESSION_BUS_ADDRESS="$(echo "$address_and_pid" | sed -n 1p)"
pids="$pids $(echo "$address_and_pid" | sed -n 2p)"

# A JACK server of our own answers the MIDI probe at once, so the window opens without delay;
# the walk's pad is a port on it.
export JACK_DEFAULT_SERVER="korvane-a11y-$$"
jackd --no-realtime -n "$JACK_DEFAULT_SERVER" -d dummy -r 48000 >/dev/null 2>&1 &
pids="$pids $!"
jack_wait --wait --server "$JACK_DEFAULT_SERVER" --timeout 30 >/dev/null 2>&1 || cannot "jackd did not start"

QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$KORVANE" >"$work/korvane.log" 2>&1 &
korvane=$!
pids="$pids $korvane"

"$PYTHON" "$HERE/walk_tree.py"
status=$?
if [ "$status" -ne 0 ]; then
    echo "--- korvane output ---" >&2
    cat "$work/korvane.log" >&2
fi
[ "$status" -eq 77 ] && cannot "the program never appeared on the accessibility bus"
exit "$status"
