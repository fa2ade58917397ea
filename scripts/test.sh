#!/bin/sh
# Installs what is missing, builds and runs the whole test suite.
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh ${KORVANE_CMAKE_ARGS:-}
cd "${KORVANE_BUILD_DIR:-build}"
ctest --output-on-failure -j2 ${KORVANE_CTEST_ARGS:-}
