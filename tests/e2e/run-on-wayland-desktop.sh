#!/usr/bin/env bash
# Runs a command as a client of a private headless Wayland desktop compositor with its XWayland,
# GNOME's mutter or KDE's KWin, on a virtual screen of the given size: the command gets both
# WAYLAND_DISPLAY and DISPLAY, as a program started on such a desktop does. The compositor ends
# with the command.
# Usage: run-on-wayland-desktop.sh mutter|kwin WIDTHxHEIGHT command [arguments...]
set -uo pipefail

compositor=$1
screen_size=$2
shift 2

home=$(mktemp -d)
mkdir -m 700 "$home/runtime"
session_pid=
stop_session() {
    # The compositor with everything its session started, should the run be cut short.
    [ -n "$session_pid" ] && kill -- -"$session_pid" 2>/dev/null
    rm -rf "$home"
}
trap stop_session EXIT
trap 'exit 143' TERM INT

# The command's output and status go to files, since the compositor's own status is not the
# command's and its log would mix with the output.
printf '%q ' "$@" >"$home/command"
cat >"$home/session.sh" <<SESSION
XDG_RUNTIME_DIR="$home/runtime" bash -c "\$(cat "$home/command")" >"$home/output" 2>&1
echo \$? >"$home/status"
SESSION
socket="setup-e2e-$$"
case "$compositor" in
    mutter)
        start=(mutter --headless --wayland --virtual-monitor "$screen_size" --wayland-display "$socket" --sm-disable
               -- bash "$home/session.sh") ;;
    # Debian's kwin_wayland carries a file capability (cap_sys_resource) that a container without
    # it refuses to run; a copy has none and runs as any other program.
    kwin)
        cp "$(command -v kwin_wayland)" "$home/kwin_wayland"
        start=("$home/kwin_wayland" --virtual --xwayland --width "${screen_size%x*}" --height "${screen_size#*x}"
               --socket "$socket" --no-lockscreen --exit-with-session "bash $home/session.sh") ;;
    *)
        echo "unknown compositor: $compositor" >&2
        exit 2
        ;;
esac
HOME="$home" XDG_RUNTIME_DIR="$home/runtime" XDG_CONFIG_HOME="$home/.config" XDG_CACHE_HOME="$home/.cache" \
    XDG_DATA_HOME="$home/.local/share" GSETTINGS_BACKEND=memory \
    setsid dbus-run-session -- "${start[@]}" >"$home/compositor.log" 2>&1 &
session_pid=$!
wait "$session_pid"
session_pid=
[ -f "$home/output" ] && cat "$home/output"
if [ ! -s "$home/status" ]; then
    echo "$compositor did not run the command:" >&2
    cat "$home/compositor.log" >&2
    exit 1
fi
exit "$(cat "$home/status")"
