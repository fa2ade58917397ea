#!/bin/sh
# Installs what is missing, builds and runs the whole test suite.
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh ${KORVANE_CMAKE_ARGS:-}
# JACK keeps a registry of a few servers in /dev/shm; servers killed by earlier runs can
# leave it full, and then no test server starts. With no JACK server running it is stale.
if ! pgrep -x jackd >/dev/null 2>&1; then
    rm -f /dev/shm/jack-shm-registry /dev/shm/jack_* /dev/shm/jack-* 2>/dev/null || true
fi
cd "${KORVANE_BUILD_DIR:-build}"
ctest --output-on-failure -j2 ${KORVANE_CTEST_ARGS:-}
