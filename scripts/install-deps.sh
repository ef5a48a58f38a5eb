#!/usr/bin/env bash
# Installs the Debian packages that building, running or testing needs, only when some are missing.
# Usage: install-deps.sh build|run|test|windows
set -euo pipefail

packages=(cmake make g++ pkg-config qt6-base-dev qt6-base-dev-tools libgl-dev libxcb1-dev libcups2-dev fonts-dejavu-core
          fonts-liberation2)
case "${1:-build}" in
    # The end-to-end suite drives the program on Xvfb, bare and under several window managers (KDE Plasma's and
    # GNOME's among them), on screens that change (Xorg's dummy driver), on a headless weston, mutter and KWin and
    # beside their XWayland,
    # reads it over AT-SPI on a session bus of its own, and hears it through a real screen reader speaking into
    # a file; the packaging check validates what it installs; the setup sheet's tests read its PDF back with
    # poppler's pdftotext and pdftoppm, and print it to a CUPS queue of a scheduler of their own.
    test) packages+=(xvfb xserver-xorg-core xserver-xorg-video-dummy x11-xserver-utils xdotool x11-utils
                     openbox xfwm4 icewm fluxbox metacity kwin-x11 kwin-wayland plasma-desktop mutter
                     wmctrl weston xwayland qt6-wayland
                     at-spi2-core python3-pyatspi dbus-daemon orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng
                     appstream desktop-file-utils dpkg-dev poppler-utils cups-daemon cups-client) ;;
    # The Windows program (scripts/build-windows.sh): cross-built with mingw-w64 against Qt for mingw, which is
    # built from Debian's qt6-base source with Ninja when no prebuilt archive is given; tested under Wine on Xvfb
    # (bare and under openbox, driven with xdotool and read back through libX11 from python3, its PDF read with
    # pdftotext), the offscreen tests drawing the layout's Tahoma and MS Sans Serif in Wine's own (fonts-wine);
    # packed with NSIS.
    windows) packages+=(g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 ninja-build xz-utils
                        debian-archive-keyring wine64 wine fonts-wine nsis xvfb xdotool x11-utils openbox poppler-utils
                        python3 libx11-6) ;;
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
