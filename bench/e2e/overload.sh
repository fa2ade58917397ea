#!/bin/sh
# Overload against the real program: 200 Note On a second for 60 s to a mapping whose
# script takes 5 s. Every second it samples the program's memory, threads and the
# processes below it; at the end it counts the notes the program received (each one
# prints either its "Async trigger" or its "Trigger skipped" line) and the xruns the JACK
# server reported while the notes were sent.
#
#     bench/e2e/overload.sh [BUILD_DIR]      (RATE=200 SECONDS_LONG=60 by default)
#
# BASELINE=1 sends the same notes to no receiver at all: the xruns the loaded machine
# causes by itself, to read the program's figure against.
set -eu
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
BUILD=$(cd "${1:-$ROOT/build}" && pwd)
RATE=${RATE:-200}
SECONDS_LONG=${SECONDS_LONG:-60}
. "$ROOT/bench/e2e/common.sh"
build_helpers
start_jack

make_home "[{\"name\": \"Pad\", \"type\": \"NOTE ON\", \"trigger\": 36, \
\"script\": \"do shell script \\\"sleep 5\\\"\", \"device\": \"\", \"device_locked\": false}]"

count=$((RATE * SECONDS_LONG))
start_background "$WORK/sender.log" "$WORK/e2e_sender" "Bench Pad" "$count" $((1000000 / RATE)) note \
    "$WORK/go" "$WORK/sent"
sender=$LAST_PID
wait_for "jack_lsp | grep -q 'Bench Pad'" 20
if [ "${BASELINE:-0}" = 1 ]; then
    echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
    xruns_before=$(grep -ci xrun "$WORK/jackd.log" || true)
    touch "$WORK/go"
    wait "$sender"
    echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
    echo "no receiver: JACK xruns while sending: $(($(grep -ci xrun "$WORK/jackd.log" || true) - xruns_before))"
    exit 0
fi
launch_korvane

# The processes below the program, at any depth.
descendants() {
    ps -eo pid=,ppid= | awk -v root="$KORVANE_PID" '
        { parent[$1] = $2 }
        END { n = 0; for (p in parent) { q = parent[p]; while (q > 1) { if (q == root) { n++; break } q = parent[q] } } print n }'
}
sample() {
    rss=$(awk '$1 == "VmRSS:" { print $2 }' "/proc/$KORVANE_PID/status")
    threads=$(ls "/proc/$KORVANE_PID/task" | wc -l)
    echo "$1 $rss $threads $(descendants)" >>"$WORK/samples"
}

echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
xruns_before=$(grep -ci xrun "$WORK/jackd.log" || true)
touch "$WORK/go"
second=0
while kill -0 "$sender" 2>/dev/null; do
    sample "$second"
    sleep 1
    second=$((second + 1))
done
xruns_after=$(grep -ci xrun "$WORK/jackd.log" || true)
# The last runs end 5 s after the last note.
sleep 7
sample "$second"
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
stop_background "$KORVANE_PID"

received=$(grep -c -e '^\[AppleScript\] Async trigger:' -e '^\[AppleScript\] Trigger skipped:' "$WORK/korvane.log" || true)
runs=$(grep -c '^\[AppleScript\] Async trigger:' "$WORK/korvane.log" || true)
dropped=$(grep -o '^\[MIDI\] [0-9]* messages dropped' "$WORK/korvane.log" | awk '{ n += $2 } END { print n + 0 }')
echo "$count Note On sent; $received received ($runs ran, $((received - runs)) skipped); $dropped dropped by the program"
echo "JACK xruns while sending: $((xruns_after - xruns_before))"
awk 'NR > 5 { if (!seen++) { rmin = rmax = $2; tmin = tmax = $3; cmin = cmax = $4 }
              if ($2 < rmin) rmin = $2; if ($2 > rmax) rmax = $2
              if ($3 < tmin) tmin = $3; if ($3 > tmax) tmax = $3
              if ($4 < cmin) cmin = $4; if ($4 > cmax) cmax = $4 }
     { last = $0 }
     END { printf "after the first 5 s: memory %.1f to %.1f MiB, threads %d to %d, processes below %d to %d\n",
               rmin / 1024, rmax / 1024, tmin, tmax, cmin, cmax
           split(last, f, " "); printf "5 s after the end: memory %.1f MiB, %d threads, %d processes below\n",
               f[2] / 1024, f[3], f[4] }' "$WORK/samples"
if [ -n "${SAMPLES:-}" ]; then
    cp "$WORK/samples" "$SAMPLES"
fi
