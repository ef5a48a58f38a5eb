#!/usr/bin/env bash
# Runs a command on a private X server whose screen can change: Xorg with the dummy video driver
# (xserver-xorg-video-dummy), whose screen takes new sizes and holds several monitors as a desktop
# of several displays does. Xvfb keeps one fixed screen and one monitor.
# Usage: run-on-xorg-dummy.sh WIDTHxHEIGHT [MONITOR...] -- command [arguments...]
# Each MONITOR is WIDTHxHEIGHT+X+Y, a leading * marks the primary one; without monitors the
# screen is one monitor of the whole size. The server needs root; as another user the run is
# skipped (status 77).
set -uo pipefail

screen_size=$1
shift
monitors=()
while [ $# -gt 0 ] && [ "$1" != "--" ]; do
    monitors+=("$1")
    shift
done
shift

if [ "$(id -u)" != 0 ]; then
    echo "Xorg with the dummy driver needs root; skipped" >&2
    exit 77
fi

workdir=$(mktemp -d)
server_pid=
stop_server() {
    if [ -n "$server_pid" ]; then
        kill "$server_pid" 2>/dev/null
        wait "$server_pid" 2>/dev/null
    fi
    rm -rf "$workdir"
}
trap stop_server EXIT

# Modes for the sizes the rows use; the virtual size bounds every screen size the server takes.
# No input devices are added: xdotool drives the server's own test devices.
cat >"$workdir/xorg.conf" <<'CONF'
Section "ServerFlags"
    Option "AutoAddDevices" "false"
    Option "AutoEnableDevices" "false"
    Option "DontVTSwitch" "true"
EndSection
Section "Device"
    Identifier "dummy"
    Driver "dummy"
    VideoRam 256000
EndSection
Section "Monitor"
    Identifier "monitor"
    HorizSync 5.0-1000.0
    VertRefresh 5.0-200.0
    # A laptop's size that the built-in modes lack.
    Modeline "1366x768" 85.5 1366 1436 1579 1792 768 771 774 798
EndSection
Section "Screen"
    Identifier "screen"
    Device "dummy"
    Monitor "monitor"
    DefaultDepth 24
    SubSection "Display"
        Depth 24
        Virtual 2560 1600
    EndSubSection
EndSection
CONF

Xorg -displayfd 3 -nolisten tcp -noreset -config "$workdir/xorg.conf" -configdir "$workdir" \
    -logfile "$workdir/xorg.log" 3>"$workdir/display" 2>"$workdir/xorg.err" &
server_pid=$!

for _ in $(seq 1 600); do
    [ -s "$workdir/display" ] && break
    if ! kill -0 "$server_pid" 2>/dev/null; then
        echo "Xorg did not start:" >&2
        cat "$workdir/xorg.err" >&2
        exit 1
    fi
    sleep 0.1
done
if [ ! -s "$workdir/display" ]; then
    echo "Xorg gave no display number within 60 s" >&2
    exit 1
fi
DISPLAY=":$(head -n 1 "$workdir/display")"
export DISPLAY

# The one output drives the primary monitor (or the whole screen); the others are monitors
# without an output, laid beside it on the screen.
output_mode=$screen_size
for monitor in "${monitors[@]}"; do
    if [ "${monitor:0:1}" = "*" ]; then
        output_mode=${monitor:1}
        output_mode=${output_mode%%+*}
    fi
done
if ! xrandr --output DUMMY0 --mode "$output_mode" || ! xrandr --fb "$screen_size"; then
    echo "the dummy screen did not take $output_mode in $screen_size" >&2
    exit 1
fi
index=0
for monitor in "${monitors[@]}"; do
    output=none
    name=monitor$index
    if [ "${monitor:0:1}" = "*" ]; then
        output=DUMMY0
        monitor=${monitor:1}
        name="*$name"
    fi
    size=${monitor%%+*}
    place=${monitor#*+}
    # Sizes in millimetres as a 96-dpi display has them.
    width=${size%x*}
    height=${size#*x}
    if ! xrandr --setmonitor "$name" "$width/$((width * 254 / 960))x$height/$((height * 254 / 960))+$place" "$output"; then
        echo "the monitor $monitor could not be set" >&2
        exit 1
    fi
    index=$((index + 1))
done
"$@"
