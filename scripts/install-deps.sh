#!/bin/sh
# Installs what building, running and testing Korvane needs on Debian 12.
set -eu
PACKAGES="cmake ninja-build ccache g++ clang pkg-config qt6-base-dev qt6-base-dev-tools qt6-svg-dev
librtmidi-dev libasound2-dev libjack-jackd2-dev jackd2 nlohmann-json3-dev libx11-dev libxtst-dev libdbus-1-dev libpulse-dev
pulseaudio pulseaudio-utils
xvfb xauth dbus dbus-x11 fonts-noto-color-emoji util-linux
at-spi2-core gir1.2-atspi-2.0 python3-gi python3-rtmidi
librsvg2-bin desktop-file-utils appstream dpkg-dev trayer x11-utils x11-apps netpbm python3 openbox xdotool
sway wev libwayland-dev wayland-protocols libxkbcommon-dev kwin-wayland
libglib2.0-bin gsettings-desktop-schemas"
missing=""
for p in $PACKAGES; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
$SUDO env DEBIAN_FRONTEND=noninteractive apt-get update -qq
$SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
