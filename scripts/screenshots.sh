#!/bin/sh
# Makes the pictures in docs/screenshots again: the main window with a few mappings and the
# mapping editor, in both themes, at 1x on a 1600x1000 and an 800x500 screen and at 2x on a
# 1600x1000 screen, each on a private X display (Xvfb) with a window manager, in a temporary
# home with a generated profile, with the theme forced by a stand-in desktop portal on a
# private session bus. main-dark.png and main-light.png are the 1x 1600x1000 main window.
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh
BUILD_DIR="${KORVANE_BUILD_DIR:-build}"
cmake -S . -B "$BUILD_DIR" -G Ninja >/dev/null
cmake --build "$BUILD_DIR" -j2 --target korvane osascript osacompile fake_portal_service korvane_editor_preview
BIN="$PWD/$BUILD_DIR/bin"
OUT="$PWD/docs/screenshots"
mkdir -p "$OUT"

work=$(mktemp -d)
pids=""
cleanup() {
    for pid in $pids; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT INT TERM

export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
cat > "$HOME/.midi_app_profile.json" <<'JSON'
{
    "mappings": [
        {"name": "Play / Pause", "type": "NOTE ON", "trigger": 36, "device": "", "device_locked": false,
         "script": "tell application \"Music\" to playpause", "channel": 10},
        {"name": "Next Track", "type": "NOTE ON", "trigger": 38, "device": "", "device_locked": false,
         "script": "tell application \"Music\" to next track"},
        {"name": "Volume Fader", "type": "CC", "trigger": 7, "device": "nanoKONTROL2", "device_locked": true,
         "pass_value": true, "cc_min": 0, "cc_max": 127,
         "script": "set volume output volume (midi_value * 100 / 127)"},
        {"name": "Mute Microphone", "type": "NOTE ON", "trigger": 40, "device": "", "device_locked": false,
         "script": "tell application \"System Events\" to keystroke \"m\" using {command down, shift down}"},
        {"name": "Next Slide", "type": "PROGRAM CHANGE", "trigger": 1, "device": "", "device_locked": false,
         "script": "tell application \"System Events\" to key code 124"}
    ]
}
JSON

# A JACK server of our own answers the MIDI probe at once ("Searching for devices...").
export JACK_DEFAULT_SERVER="korvane-screenshots-$$"
jackd --no-realtime -n "$JACK_DEFAULT_SERVER" -d dummy -r 48000 >/dev/null 2>&1 &
pids="$pids $!"
# The MIDI probe runs once at start: the server must already take clients.
jack_wait --wait --server "$JACK_DEFAULT_SERVER" --timeout 30 >/dev/null 2>&1 \
    || echo "JACK did not start: the window will read MIDI unavailable" >&2

eval "$(dbus-daemon --session --fork --print-address=1 --print-pid=1 | {
    read -r address; read -r pid; echo "DBUS_SESSION_BUS_ADDRESS='$address' bus_pid=$pid"; })"
export DBUS_SESSION_BUS_ADDRESS
pids="$pids $bus_pid"

# The viewable top-level window of that title, once there is one.
find_window() {
    for _ in $(seq 600); do
        window=$(xwininfo -root -tree 2>/dev/null | awk -v title="\"$1\"" 'index($0, title ":") {print $1}' | while read -r id; do
            xwininfo -id "$id" | grep -q 'IsViewable' && echo "$id"; done | head -n 1)
        [ -n "$window" ] && { echo "$window"; return 0; }
        sleep 0.1
    done
    return 1
}

shoot() {
    xwd -silent -id "$1" | xwdtopnm 2>/dev/null | pnmtopng > "$2"
    echo "$2"
}

for setup in "1 1600x1000" "1 800x500" "2 1600x1000"; do
    scale=${setup%% *}
    screen=${setup#* }
    exec 3>"$work/display"
    Xvfb -displayfd 3 -nolisten tcp -screen 0 "${screen}x24" >/dev/null 2>&1 &
    xvfb=$!
    for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
    export DISPLAY=":$(cat "$work/display")"
    openbox >/dev/null 2>&1 &
    wm=$!
    sleep 1
    for theme in dark light; do
        name="$theme-${scale}x-$screen"
        "$BIN/fake_portal_service" "$theme" &
        portal=$!
        sleep 1
        QT_SCALE_FACTOR=$scale "$BIN/korvane" >"$work/korvane-$name.log" 2>&1 &
        korvane=$!
        window=$(find_window "Korvane") || { cat "$work/korvane-$name.log"; echo "no window for $name" >&2; exit 1; }
        # Let the first layout and the MIDI status settle.
        sleep 3
        shoot "$window" "$OUT/main-$name.png"
        [ "$setup" = "1 1600x1000" ] && cp "$OUT/main-$name.png" "$OUT/main-$theme.png"
        kill "$korvane" "$portal"
        wait "$korvane" "$portal" 2>/dev/null || true

        flag=""
        [ "$theme" = light ] && flag="--light"
        QT_SCALE_FACTOR=$scale "$BIN/korvane_editor_preview" $flag >/dev/null 2>&1 &
        editor=$!
        window=$(find_window "Edit Mapping — Master volume") || { echo "no editor for $name" >&2; exit 1; }
        sleep 3
        shoot "$window" "$OUT/editor-$name.png"
        kill "$editor"
        wait "$editor" 2>/dev/null || true
    done
    kill "$wm" "$xvfb"
    wait "$wm" "$xvfb" 2>/dev/null || true
done
