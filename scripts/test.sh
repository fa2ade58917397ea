#!/bin/sh
# Installs what is missing, builds and runs the whole test suite.
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh ${KORVANE_CMAKE_ARGS:-}
# JACK keeps a registry of a few servers in /dev/shm; servers killed by earlier runs can
# leave it full, and then no test server starts; a client killed while making the shared
# metadata files leaves them half-made, and then every client waits 36 s. Only what
# processes that are gone left is freed: other servers, of other users or runs, go on.
python3 scripts/jack-registry-sweep.py
cd "${KORVANE_BUILD_DIR:-build}"
ctest --output-on-failure -j2 ${KORVANE_CTEST_ARGS:-}
