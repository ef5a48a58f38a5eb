#!/usr/bin/env bash
# Runs a command as a client of a private headless mutter (GNOME's compositor) on a virtual monitor
# of the given size, with its XWayland: the command gets both WAYLAND_DISPLAY and DISPLAY, as a
# program started in a GNOME session on Wayland does. mutter ends with the command.
# Usage: run-on-mutter.sh WIDTHxHEIGHT command [arguments...]
set -uo pipefail

screen_size=$1
shift

home=$(mktemp -d)
mkdir -m 700 "$home/runtime"
trap 'rm -rf "$home"' EXIT

# The command's output and status go to files, since mutter's own status is not the command's
# and mutter's log would mix with the output.
HOME="$home" XDG_RUNTIME_DIR="$home/runtime" XDG_CONFIG_HOME="$home/.config" XDG_CACHE_HOME="$home/.cache" \
    XDG_DATA_HOME="$home/.local/share" GSETTINGS_BACKEND=memory \
    dbus-run-session -- mutter --headless --wayland --virtual-monitor "$screen_size" \
    --wayland-display "setup-e2e-$$" --sm-disable -- \
    bash -c 'XDG_RUNTIME_DIR="$0" "$@" >"$0/../output" 2>&1; echo $? >"$0/../status"' \
    "$home/runtime" "$@" >"$home/mutter.log" 2>&1
[ -f "$home/output" ] && cat "$home/output"
if [ ! -s "$home/status" ]; then
    echo "mutter did not run the command:" >&2
    cat "$home/mutter.log" >&2
    exit 1
fi
exit "$(cat "$home/status")"
