# Shared by the end-to-end benchmarks: a scratch folder, a private JACK server on the
# dummy driver, the two helper programs, and clean-up of everything started.
# Expects ROOT (the source tree) and BUILD (the build folder with bin/korvane).

WORK=$(mktemp -d /tmp/korvane-e2e-XXXXXX)
JACK_DEFAULT_SERVER="korvane-e2e-$$"
export JACK_DEFAULT_SERVER
STARTED_PIDS=""

e2e_cleanup() {
    for pid in $STARTED_PIDS; do
        stop_background "$pid"
    done
    rm -rf "$WORK"
}
trap e2e_cleanup EXIT INT TERM

# Receivers run at this niceness (RECEIVER_NICE, 0 to leave it), so that on a shared,
# busy machine the scheduler's queue weighs less than the programs themselves. It is the
# same for every receiver and the commands they start.
RECEIVER_NICE=${RECEIVER_NICE:-0}

# Runs a command in the background and remembers it for clean-up.
start_background() {
    log=$1
    shift
    "$@" >"$log" 2>&1 &
    STARTED_PIDS="$STARTED_PIDS $!"
    LAST_PID=$!
}

# A pipeline started through `sh -c` leaves its members behind when only the shell is killed
# (a wev whose compositor is gone then spins): its children go first.
stop_background() {
    pkill -P "$1" 2>/dev/null || true
    kill "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
}

# Waits up to $2 seconds for the command in $1 to succeed.
wait_for() {
    tries=$(($2 * 10))
    while ! sh -c "$1" >/dev/null 2>&1; do
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || { echo "timed out waiting for: $1" >&2; return 1; }
        sleep 0.1
    done
}

build_helpers() {
    for program in e2e_sender e2e_floor; do
        c++ -O2 -std=c++17 -o "$WORK/$program" "$ROOT/bench/e2e/$program.cpp" \
            $(pkg-config --cflags --libs rtmidi)
    done
}

# Real-time scheduling where allowed, as audio set-ups have (JACK_REALTIME=0 turns it
# off); a period of 64 frames at 48 kHz hands MIDI over every 1.3 ms, the same for every
# receiver.
start_jack() {
    realtime="-R -P 70"
    [ "${JACK_REALTIME:-1}" = 1 ] || realtime="-r"
    # Servers killed earlier (the test suite kills some on purpose) stay in JACK's registry
    # of a few servers and can fill it; with no JACK server running, it is all stale.
    if ! pgrep -x jackd >/dev/null 2>&1; then
        rm -f /dev/shm/jack-shm-registry /dev/shm/jack_* /dev/shm/jack-* 2>/dev/null || true
    fi
    # shellcheck disable=SC2086
    start_background "$WORK/jackd.log" jackd $realtime -n "$JACK_DEFAULT_SERVER" -d dummy -r 48000 -p 64
    # The sender spreads its sends over the period (e2e_sender.cpp).
    E2E_PERIOD_US=1333
    export E2E_PERIOD_US
    wait_for "jack_lsp" 20
}

# A temporary home whose profile holds the given mappings (a JSON array).
make_home() {
    mkdir -p "$WORK/home"
    printf '{\n    "last_device": "",\n    "mappings": %s\n}' "$1" >"$WORK/home/.midi_app_profile.json"
}

launch_korvane() {
    [ -x "$BUILD/bin/korvane" ] || { echo "build $BUILD/bin/korvane first" >&2; exit 1; }
    start_background "$WORK/korvane.log" nice -n "$RECEIVER_NICE" env HOME="$WORK/home" QT_QPA_PLATFORM=offscreen "$BUILD/bin/korvane"
    KORVANE_PID=$LAST_PID
    wait_for "grep -q 'Connected to: .*Bench Pad' '$WORK/korvane.log'" 60
}
