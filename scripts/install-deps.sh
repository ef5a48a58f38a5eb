#!/usr/bin/env bash
# Installs the Debian packages that building, running or testing needs, only when some are missing.
# Usage: install-deps.sh build|run|test
set -euo pipefail

packages=(cmake make g++ pkg-config qt6-base-dev qt6-base-dev-tools libgl-dev libxcb1-dev libcups2-dev fonts-dejavu-core
          fonts-liberation2)
case "${1:-build}" in
    # The end-to-end suite drives the program on Xvfb, bare and under several window managers (KDE Plasma's and
    # GNOME's among them), on a headless weston, mutter and KWin and beside their XWayland,
    # reads it over AT-SPI on a session bus of its own, and hears it through a real screen reader speaking into
    # a file; the packaging check validates what it installs; the setup sheet's tests read its PDF back with
    # poppler's pdftotext and pdftoppm, and print it to a CUPS queue of a scheduler of their own.
    test) packages+=(xvfb xdotool x11-utils openbox xfwm4 icewm fluxbox metacity kwin-x11 kwin-wayland plasma-desktop mutter
                     wmctrl weston xwayland qt6-wayland
                     at-spi2-core python3-pyatspi dbus-daemon orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng
                     appstream desktop-file-utils dpkg-dev poppler-utils cups-daemon cups-client) ;;
esac

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
else
    echo "Missing Debian packages. Install them with:" >&2
    echo "  sudo apt-get install -y ${missing[*]}" >&2
    exit 1
fi
