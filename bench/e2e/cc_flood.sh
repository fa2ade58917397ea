#!/bin/sh
# Fader flood against the real program: a virtual fader sends 2,000 Control Change
# messages a second for 10 s to a value-passing mapping whose script takes about 50 ms.
# Prints the runs, whether the last value sent was the last one run, the most runs in
# flight at once, and the program's CPU use and memory over the flood.
#
#     bench/e2e/cc_flood.sh [BUILD_DIR]      (RATE=2000 SECONDS_LONG=10 by default)
set -eu
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
BUILD=$(cd "${1:-$ROOT/build}" && pwd)
RATE=${RATE:-2000}
SECONDS_LONG=${SECONDS_LONG:-10}
. "$ROOT/bench/e2e/common.sh"
build_helpers
start_jack

RUNS="$WORK/runs"
make_home "[{\"name\": \"Fader\", \"type\": \"CC\", \"trigger\": 7, \
\"script\": \"do shell script \\\"echo start \\\" & midi_value & \\\" >> $RUNS; sleep 0.05; echo end >> $RUNS\\\"\", \
\"device\": \"\", \"device_locked\": false, \"cc_min\": 0, \"cc_max\": 127, \"pass_value\": true}]"

count=$((RATE * SECONDS_LONG))
start_background "$WORK/sender.log" "$WORK/e2e_sender" "Bench Pad" "$count" $((1000000 / RATE)) cc \
    "$WORK/go" "$WORK/sent"
sender=$LAST_PID
wait_for "jack_lsp | grep -q 'Bench Pad'" 20
launch_korvane

ticks() { awk '{ print $14 + $15 }' "/proc/$KORVANE_PID/stat"; }
memory() { awk -v key="$1:" '$1 == key { print $2 }' "/proc/$KORVANE_PID/status"; }
rss_before=$(memory VmRSS)
ticks_before=$(ticks)
started=$(date +%s%N)
touch "$WORK/go"
wait "$sender"
# The run in flight and the one for the last value take about 0.1 s; a second is ample.
sleep 1
ended=$(date +%s%N)
ticks_after=$(ticks)
rss_after=$(memory VmRSS)
peak=$(memory VmHWM)
threads=$(ls "/proc/$KORVANE_PID/task" | wc -l)
stop_background "$KORVANE_PID"

awk -v sent="$count" -v hz="$(getconf CLK_TCK)" -v cpu=$((ticks_after - ticks_before)) \
    -v wall_ns=$((ended - started)) -v rss0="$rss_before" -v rss1="$rss_after" -v peak="$peak" \
    -v threads="$threads" '
    $1 == "start" { runs++; flight++; if (flight > most) most = flight; last = $2 }
    $1 == "end" { flight-- }
    END {
        printf "%d CC messages sent; %d runs; last value run %s (last sent 127); most runs in flight %d\n",
            sent, runs, last, most
        printf "CPU %.0f %% of one core over %.1f s; memory %.1f MiB before, %.1f MiB after, peak %.1f MiB; %d threads\n",
            100 * cpu / hz / (wall_ns / 1e9), wall_ns / 1e9, rss0 / 1024, rss1 / 1024, peak / 1024, threads
    }' "$RUNS"
