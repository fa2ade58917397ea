#!/bin/sh
# The JACK server killed and started again while the program runs: it must stay up, say
# that the device went, connect to it again once it is back, and run its mapping again.
# Prints the runs before and after and how long the reconnection took.
#
#     bench/e2e/jack_restart.sh [BUILD_DIR]
set -eu
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
BUILD=$(cd "${1:-$ROOT/build}" && pwd)
. "$ROOT/bench/e2e/common.sh"
build_helpers
start_jack
jack_pid=$LAST_PID

make_home "[{\"name\": \"Kick\", \"type\": \"NOTE ON\", \"trigger\": 36, \
\"script\": \"do shell script \\\"date +%s%N >> $WORK/started\\\"\", \"device\": \"\", \"device_locked\": false}]"

send_notes() {
    rm -f "$WORK/go"
    start_background "$WORK/sender.log" "$WORK/e2e_sender" "Bench Pad" 20 100000 note "$WORK/go" "$WORK/sent"
    sender=$LAST_PID
    wait_for "jack_lsp | grep -q 'Bench Pad'" 20
}

send_notes
launch_korvane
touch "$WORK/go"
wait "$sender"
sleep 1
before=$(wc -l <"$WORK/started")

kill -9 "$jack_pid"
wait_for "grep -q 'Lost connection to: .*Bench Pad' '$WORK/korvane.log'" 20
start_jack
restarted=$(date +%s%N)
send_notes
wait_for "test \$(grep -c 'Connected to: .*Bench Pad' '$WORK/korvane.log') -ge 2" 120
reconnected=$(date +%s%N)
touch "$WORK/go"
wait "$sender"
sleep 1
after=$(($(wc -l <"$WORK/started") - before))
alive=no
kill -0 "$KORVANE_PID" 2>/dev/null && alive=yes

echo "runs before the kill: $before of 20; after the restart: $after of 20"
echo "program still running: $alive; reconnected $(((reconnected - restarted) / 1000000)) ms after the server came back"
grep '^\[MIDI\]' "$WORK/korvane.log"
