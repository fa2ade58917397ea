#!/bin/sh
# Actions that start no program, end to end: from a Note On sent on a virtual JACK device to
# the moment the desktop has the action, for Korvane, for the floor that starts the usual
# program from a bare RtMidi callback, and for a do-it-yourself python-rtmidi script making
# the action in-process. Each action has a stamping receiver on a desktop of the run's own:
#
#   notify     display notification "x"      notify-send             dbus-python Notify
#   key        keystroke "a"                 xdotool key a           python-xlib XTest
#   playpause  tell application … playpause  playerctl play-pause    dbus-python PlayPause
#   mute       output muted toggled          pactl … toggle          (none)
#
# on a private session bus (a notification service and an MPRIS player), a private Xvfb
# display (a focused window) and a private PulseAudio (null output). Prints median, p95 and
# p99 for each, and Korvane's ratios to the in-process loop and to the floor.
#
# The notification also has the loop written in C++ with libdbus, on the MIDI library's
# thread (cdiy), handed over to an ordinary thread (cdiy_handoff), and handed over again to a
# process started ahead for each note (cdiy_spare): the second shows what the one hand-over
# costs that a program pays for keeping its work off that thread, the third the least that a
# program pays that also runs every action in a fresh process, as Korvane does.
#
#     bench/e2e/actions.sh [BUILD_DIR]   (NOTES=100 INTERVAL_MS=100 ROUNDS=3
#                                          ACTIONS="notify key playpause mute" by default)
#
# Rounds are interleaved: each round measures every receiver of every action in turn, so a
# drift of the machine's load falls on all alike. With PLOT=PREFIX each action's
# distributions are drawn to PREFIX-ACTION.png (bench/plot_latency.py).
set -eu
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
BUILD=$(cd "${1:-$ROOT/build}" && pwd)
NOTES=${NOTES:-100}
INTERVAL_MS=${INTERVAL_MS:-100}
ACTIONS=${ACTIONS:-notify key playpause mute}
. "$ROOT/bench/e2e/common.sh"

DIY_PYTHON=/usr/bin/python3
for tool in notify-send xdotool playerctl pactl pulseaudio Xvfb dbus-daemon; do
    command -v "$tool" >/dev/null || { echo "$tool is missing (scripts/install-deps.sh and the bench packages)" >&2; exit 1; }
done
$DIY_PYTHON -c 'import rtmidi, dbus, Xlib' || { echo "python3-rtmidi, python3-dbus and python3-xlib are needed" >&2; exit 1; }
build_helpers
c++ -O2 -std=c++17 -o "$WORK/e2e_stamp" "$ROOT/bench/e2e/e2e_stamp.cpp" $(pkg-config --cflags --libs dbus-1 libpulse x11)
c++ -O2 -std=c++17 -I"$ROOT/tools/script_runner" -o "$WORK/e2e_diy_notify" "$ROOT/bench/e2e/e2e_diy_notify.cpp" \
    "$ROOT/tools/script_runner/writable_pages.cpp" $(pkg-config --cflags --libs rtmidi dbus-1)
start_jack

# The private desktop: nothing of this machine's own is touched.
start_background "$WORK/bus.log" dbus-daemon --session --nofork --print-address=1
wait_for "test -s '$WORK/bus.log'" 20
DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$WORK/bus.log")
export DBUS_SESSION_BUS_ADDRESS
display_number=$((300 + $$ % 600))
start_background "$WORK/x.log" Xvfb ":$display_number" -nolisten tcp -noreset -screen 0 640x480x24
DISPLAY=":$display_number"
export DISPLAY
wait_for "xdpyinfo >/dev/null" 20
mkdir -p "$WORK/pulse/run" "$WORK/pulse/home/.config"
start_background "$WORK/pulse.log" env HOME="$WORK/pulse/home" XDG_RUNTIME_DIR="$WORK/pulse/run" pulseaudio -n \
    --daemonize=no --exit-idle-time=-1 --use-pid-file=no --disallow-exit -L module-null-sink \
    -L "module-native-protocol-unix auth-anonymous=1 socket=$WORK/pulse/native"
PULSE_SERVER="unix:$WORK/pulse/native"
export PULSE_SERVER
wait_for "pactl info" 20

for stamper in bus keys sound; do
    start_background "$WORK/stamp-$stamper.log" "$WORK/e2e_stamp" "$stamper" "$WORK/stamps-$stamper" "$WORK/ready-$stamper"
    wait_for "test -f '$WORK/ready-$stamper'" 20
done

stamper_of() {
    case $1 in
    notify | playpause) echo bus ;;
    key) echo keys ;;
    mute) echo sound ;;
    esac
}

floor_command() {
    case $1 in
    notify) echo "exec notify-send x" ;;
    key) echo "exec xdotool key a" ;;
    playpause) echo "exec playerctl -p benchplayer play-pause" ;;
    mute) echo "exec pactl set-sink-mute @DEFAULT_SINK@ toggle" ;;
    esac
}

# As JSON text inside the profile.
korvane_script() {
    case $1 in
    notify) echo 'display notification \"x\"' ;;
    key) echo 'tell application \"System Events\" to keystroke \"a\"' ;;
    playpause) echo 'tell application \"benchplayer\" to playpause' ;;
    mute) echo 'set volume output muted not (output muted of (get volume settings))' ;;
    esac
}

# The notification also has the loop in C++ (cdiy), on the MIDI library's thread, with the
# one hand-over to an ordinary thread (cdiy_handoff) that a program keeping that thread free
# pays, and with a second one to a fresh process (cdiy_spare).
receivers_of() {
    case $1 in
    notify) echo "floor diy cdiy cdiy_handoff cdiy_spare korvane" ;;
    mute) echo "floor korvane" ;;
    *) echo "floor diy korvane" ;;
    esac
}

start_floor() {
    start_background "$WORK/floor.log" nice -n "$RECEIVER_NICE" "$WORK/e2e_floor" "Bench Pad" "$(floor_command "$1")" "$WORK/ready"
    RECEIVER=$LAST_PID
    wait_for "test -f '$WORK/ready'" 30
}

start_diy() {
    start_background "$WORK/diy.log" nice -n "$RECEIVER_NICE" "$DIY_PYTHON" "$ROOT/bench/e2e/e2e_diy_actions.py" "$1" "Bench Pad" "$WORK/ready"
    RECEIVER=$LAST_PID
    wait_for "test -f '$WORK/ready'" 30
}

start_cdiy() {
    start_background "$WORK/cdiy.log" nice -n "$RECEIVER_NICE" "$WORK/e2e_diy_notify" "Bench Pad" "$WORK/ready"
    RECEIVER=$LAST_PID
    wait_for "test -f '$WORK/ready'" 30
}

start_cdiy_handoff() {
    start_background "$WORK/cdiy_handoff.log" nice -n "$RECEIVER_NICE" "$WORK/e2e_diy_notify" --hand-off "Bench Pad" "$WORK/ready"
    RECEIVER=$LAST_PID
    wait_for "test -f '$WORK/ready'" 30
}

start_cdiy_spare() {
    start_background "$WORK/cdiy_spare.log" nice -n "$RECEIVER_NICE" "$WORK/e2e_diy_notify" --spare "Bench Pad" "$WORK/ready"
    RECEIVER=$LAST_PID
    wait_for "test -f '$WORK/ready'" 30
    # Its first process opens its connection before the first note, as Korvane's spare does.
    sleep 1
}

start_korvane() {
    make_home "[{\"name\": \"Action\", \"type\": \"NOTE ON\", \"trigger\": 36, \
\"script\": \"$(korvane_script "$1")\", \"device\": \"\", \"device_locked\": false}]"
    launch_korvane
    RECEIVER=$KORVANE_PID
    # The runner's spare opens its connections while it waits, before the first note.
    sleep 1
}

# measure ACTION RECEIVER ROUND
measure() {
    stamps="$WORK/stamps-$(stamper_of "$1")"
    rm -f "$WORK/go" "$WORK/sent" "$WORK/ready"
    : >"$stamps"
    start_background "$WORK/sender.log" "$WORK/e2e_sender" "Bench Pad" "$NOTES" $((INTERVAL_MS * 1000)) note \
        "$WORK/go" "$WORK/sent"
    sender=$LAST_PID
    wait_for "jack_lsp | grep -q 'Bench Pad'" 20
    "start_$2" "$1"
    touch "$WORK/go"
    wait "$sender"
    sleep 2
    stop_background "$RECEIVER"
    python3 "$ROOT/bench/e2e/latency.py" "$1 $2" "$WORK/sent" "$stamps" "$WORK/delays-$1-$2-$3"
    cat "$WORK/delays-$1-$2-$3" >>"$WORK/delays-$1-$2"
}

echo "$NOTES Note On messages a round, one every $INTERVAL_MS ms; times from send to the action received"
echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
round=1
while [ "$round" -le "${ROUNDS:-3}" ]; do
    for action in $ACTIONS; do
        for receiver in $(receivers_of "$action"); do
            measure "$action" "$receiver" "$round"
        done
    done
    round=$((round + 1))
done
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
for action in $ACTIONS; do
    echo "== $action"
    if [ "$action" != mute ]; then
        python3 "$ROOT/bench/e2e/latency.py" --ratios "diy=$WORK/delays-$action-diy" "korvane=$WORK/delays-$action-korvane"
    fi
    if [ "$action" = notify ]; then
        python3 "$ROOT/bench/e2e/latency.py" --ratios "cdiy=$WORK/delays-$action-cdiy" "cdiy_handoff=$WORK/delays-$action-cdiy_handoff"
        python3 "$ROOT/bench/e2e/latency.py" --ratios "cdiy_handoff=$WORK/delays-$action-cdiy_handoff" "cdiy_spare=$WORK/delays-$action-cdiy_spare"
        python3 "$ROOT/bench/e2e/latency.py" --ratios "diy=$WORK/delays-$action-diy" "cdiy_spare=$WORK/delays-$action-cdiy_spare"
        python3 "$ROOT/bench/e2e/latency.py" --ratios "cdiy_spare=$WORK/delays-$action-cdiy_spare" "korvane=$WORK/delays-$action-korvane"
    fi
    python3 "$ROOT/bench/e2e/latency.py" --ratios "floor=$WORK/delays-$action-floor" "korvane=$WORK/delays-$action-korvane"
    if [ -n "${PLOT:-}" ]; then
        series=""
        for receiver in $(receivers_of "$action"); do
            series="$series $receiver=$WORK/delays-$action-$receiver"
        done
        # shellcheck disable=SC2086
        $DIY_PYTHON "$ROOT/bench/plot_latency.py" "$PLOT-$action.png" --what="Note On sent to $action received" $series
    fi
done
