#!/bin/sh
# MIDI to a key press seen by a window: a Note On sent on a virtual JACK device, Korvane runs
# `tell application "System Events" to keystroke "a"`, and a window stamps the key when it
# arrives. Once on a headless sway (the virtual keyboard; wev is the window) and once on Xvfb
# with openbox (XTest; xev is the window). Prints median, p95 and p99 for each.
#
#     bench/e2e/keys.sh [BUILD_DIR]      (NOTES=150 INTERVAL_MS=400 by default, so that one
# script has ended before the next starts)
#
# Needs root (sway runs as the user nobody) and korvane, korvane-script-runner, osascript and
# wayland_plugged_keyboard built.
set -eu
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
BUILD=$(cd "${1:-$ROOT/build}" && pwd)
NOTES=${NOTES:-150}
INTERVAL_MS=${INTERVAL_MS:-400}
. "$ROOT/bench/e2e/common.sh"
SWAY_DIR=$(mktemp -d /tmp/korvane-e2e-sway-XXXXXX)
trap 'e2e_cleanup; rm -rf "$SWAY_DIR"' EXIT INT TERM
build_helpers
start_jack

MAPPING='[{"name": "Key", "type": "NOTE ON", "trigger": 36, "script": "tell application \"System Events\" to keystroke \"a\"", "device": "", "device_locked": false}]'

# measure NAME: the window is stamping into $WORK/started-NAME.
measure() {
    rm -f "$WORK/go"
    start_background "$WORK/sender.log" "$WORK/e2e_sender" "Bench Pad" "$NOTES" $((INTERVAL_MS * 1000)) note \
        "$WORK/go" "$WORK/sent-$1"
    sender=$LAST_PID
    wait_for "jack_lsp | grep -q 'Bench Pad'" 20
    rm -rf "$WORK/home"
    make_home "$MAPPING"
    launch_korvane
    touch "$WORK/go"
    wait "$sender"
    sleep 2
    stop_background "$KORVANE_PID"
    python3 "$ROOT/bench/e2e/latency.py" "$1" "$WORK/sent-$1" "$WORK/started-$1" "$WORK/delays-$1"
}

echo "$NOTES Note On messages, one every $INTERVAL_MS ms; times from send to the key's arrival in a window"
echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"

# Wayland: sway as nobody in a runtime folder of its own, a keyboard plugged in (as every
# desktop has), wev in front.
chown nobody "$SWAY_DIR"
printf 'xwayland disable\n' >"$SWAY_DIR/config"
chown nobody "$SWAY_DIR/config"
start_background "$WORK/sway.log" runuser -u nobody -- env -i PATH=/usr/bin:/bin XDG_RUNTIME_DIR="$SWAY_DIR" \
    WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 WLR_HEADLESS_OUTPUTS=1 sway -c "$SWAY_DIR/config"
sway=$LAST_PID
wait_for "test -S '$SWAY_DIR/wayland-1'" 30
(
    # Korvane keeps a runtime folder of its own; the compositor is found by its socket's path.
    export WAYLAND_DISPLAY="$SWAY_DIR/wayland-1" XDG_RUNTIME_DIR="$WORK/runtime-wayland"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    unset DISPLAY
    start_background "$WORK/plugged.log" "$BUILD/bin/wayland_plugged_keyboard"
    plugged=$LAST_PID
    wait_for "grep -q plugged '$WORK/plugged.log'" 20
    start_background "$WORK/wev.log" sh -c "stdbuf -oL wev -f wl_keyboard:key | python3 '$ROOT/bench/e2e/stamp_lines.py' 'state: 1 (pressed)' '$WORK/started-wayland'"
    window=$LAST_PID
    sleep 2
    measure wayland
    stop_background "$window"
    stop_background "$plugged"
)
stop_background "$sway"

# X11: Xvfb with openbox, xev in front.
start_background "$WORK/xvfb.log" Xvfb -displayfd 1 -nolisten tcp -screen 0 640x480x24
xvfb=$LAST_PID
wait_for "test -s '$WORK/xvfb.log' && head -1 '$WORK/xvfb.log' | grep -q '^[0-9]'" 60
(
    DISPLAY=":$(head -1 "$WORK/xvfb.log")"
    export DISPLAY
    unset WAYLAND_DISPLAY
    export XDG_RUNTIME_DIR="$WORK/runtime"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    start_background "$WORK/openbox.log" openbox
    wm=$LAST_PID
    sleep 1
    start_background "$WORK/xev.log" sh -c "stdbuf -oL xev -event keyboard | python3 '$ROOT/bench/e2e/stamp_lines.py' 'KeyPress event' '$WORK/started-x11'"
    window=$LAST_PID
    sleep 2
    measure x11
    stop_background "$window"
    stop_background "$wm"
)
stop_background "$xvfb"
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
python3 "$ROOT/bench/e2e/latency.py" --ratios "x11=$WORK/delays-x11" "wayland=$WORK/delays-wayland"
