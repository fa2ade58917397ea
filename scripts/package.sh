#!/bin/sh
# Builds the Debian package (installing what is missing first) and prints its path.
# The package installs under /usr; dependencies are worked out from the binaries.
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh "$@"
cd "${KORVANE_BUILD_DIR:-build}"
cpack -G DEB >/dev/null
ls "$PWD"/korvane_*.deb
