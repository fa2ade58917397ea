#!/bin/sh
# End-to-end latency, from a Note On sent on a virtual JACK device to the start of the
# shell command it triggers, for Korvane, for the floor (a bare RtMidi callback), for the
# floor handing the message to a thread first, and for a do-it-yourself python-rtmidi
# script. Prints median, p95 and p99 for each, and each one's ratios to the first.
#
#     bench/e2e/run.sh [BUILD_DIR]      (NOTES=500 INTERVAL_MS=100 ROUNDS=1 by default)
#
# This machine's times drift by a millisecond or two from one minute to the next, for every
# receiver alike; with ROUNDS=N each receiver is measured N times, in turn with the others,
# and the ratios are taken over all its notes together.
#
# With PLOT=FILE.png it also draws the distributions (bench/plot_latency.py).
set -eu
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
BUILD=$(cd "${1:-$ROOT/build}" && pwd)
NOTES=${NOTES:-500}
INTERVAL_MS=${INTERVAL_MS:-100}
. "$ROOT/bench/e2e/common.sh"

# The distribution's Python, where its python3-rtmidi lives.
DIY_PYTHON=/usr/bin/python3
if ! $DIY_PYTHON -c 'import rtmidi' 2>/dev/null; then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo=sudo
    $sudo apt-get install -y python3-rtmidi >/dev/null
fi
if [ -n "${PLOT:-}" ] && ! $DIY_PYTHON -c 'import matplotlib' 2>/dev/null; then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo=sudo
    $sudo apt-get install -y python3-matplotlib >/dev/null
fi
build_helpers
start_jack

STAMP="date +%s%N >> $WORK/started"

# measure NAME ROUND: the receiver is started by start_NAME and is ready once it returns.
measure() {
    rm -f "$WORK/go" "$WORK/started" "$WORK/ready"
    start_background "$WORK/sender.log" "$WORK/e2e_sender" "Bench Pad" "$NOTES" $((INTERVAL_MS * 1000)) note \
        "$WORK/go" "$WORK/sent"
    sender=$LAST_PID
    wait_for "jack_lsp | grep -q 'Bench Pad'" 20
    "start_$1"
    touch "$WORK/go"
    wait "$sender"
    # The last note's command has long started by now.
    sleep 2
    stop_background "$RECEIVER"
    touch "$WORK/started"
    python3 "$ROOT/bench/e2e/latency.py" "$1" "$WORK/sent" "$WORK/started" "$WORK/delays-$1-$2"
    cat "$WORK/delays-$1-$2" >>"$WORK/delays-$1"
}

start_floor() {
    start_background "$WORK/floor.log" nice -n "$RECEIVER_NICE" "$WORK/e2e_floor" "Bench Pad" "$STAMP" "$WORK/ready"
    RECEIVER=$LAST_PID
    wait_for "test -f '$WORK/ready'" 30
}

start_handoff() {
    start_background "$WORK/floor.log" nice -n "$RECEIVER_NICE" "$WORK/e2e_floor" --hand-off "Bench Pad" "$STAMP" "$WORK/ready"
    RECEIVER=$LAST_PID
    wait_for "test -f '$WORK/ready'" 30
}

start_diy() {
    start_background "$WORK/diy.log" nice -n "$RECEIVER_NICE" "$DIY_PYTHON" "$ROOT/bench/e2e/e2e_diy.py" "Bench Pad" "$STAMP" "$WORK/ready"
    RECEIVER=$LAST_PID
    wait_for "test -f '$WORK/ready'" 30
}

start_korvane() {
    make_home "[{\"name\": \"Kick\", \"type\": \"NOTE ON\", \"trigger\": 36, \
\"script\": \"do shell script \\\"$STAMP\\\"\", \"device\": \"\", \"device_locked\": false}]"
    launch_korvane
    RECEIVER=$KORVANE_PID
}

echo "$NOTES Note On messages, one every $INTERVAL_MS ms; times from send to command start"
echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
RECEIVERS=${RECEIVERS:-floor handoff korvane diy}
plotted=""
for receiver in $RECEIVERS; do
    plotted="$plotted $receiver=$WORK/delays-$receiver"
done
round=1
while [ "$round" -le "${ROUNDS:-1}" ]; do
    for receiver in $RECEIVERS; do
        measure "$receiver" "$round"
    done
    round=$((round + 1))
done
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
# shellcheck disable=SC2086
python3 "$ROOT/bench/e2e/latency.py" --ratios $plotted
if [ -n "${PLOT:-}" ]; then
    # shellcheck disable=SC2086
    /usr/bin/python3 "$ROOT/bench/plot_latency.py" "$PLOT" $plotted
fi
