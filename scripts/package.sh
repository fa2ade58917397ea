#!/bin/sh
# Builds the Debian package into build-package/ (or $KORVANE_PACKAGE_DIR) and prints its path.
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh
DIR="${KORVANE_PACKAGE_DIR:-build-package}"
cmake -S . -B "$DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
    -DKORVANE_BENCH=OFF "$@" >/dev/null
cmake --build "$DIR" -j2 --target korvane osascript osacompile korvane-midi-monitor korvane_icons
(cd "$DIR" && cpack -G DEB >/dev/null)
ls "$DIR"/korvane_*.deb
