#!/usr/bin/env bash
# Runs a command as a client of a private headless weston compositor, with no X display, and
# stops the compositor after it. With --xwayland the compositor also serves X11 clients through
# XWayland, and the command gets that X display in DISPLAY beside WAYLAND_DISPLAY.
# Usage: run-on-weston.sh [--xwayland] command [arguments...]
set -uo pipefail

xwayland=
if [ "${1:-}" = --xwayland ]; then
    xwayland=--xwayland
    shift
fi

runtime=$(mktemp -d)
chmod 700 "$runtime"
socket=setup-e2e-$$
weston_pid=
stop_compositor() {
    if [ -n "$weston_pid" ]; then
        kill "$weston_pid" 2>/dev/null
        wait "$weston_pid" 2>/dev/null
    fi
    rm -rf "$runtime"
}
trap stop_compositor EXIT

XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --socket="$socket" --idle-time=0 $xwayland \
    --width=1280 --height=1024 >"$runtime/weston.log" 2>&1 &
weston_pid=$!

for _ in $(seq 1 600); do
    [ -S "$runtime/$socket" ] && break
    if ! kill -0 "$weston_pid" 2>/dev/null; then
        echo "weston did not start:" >&2
        cat "$runtime/weston.log" >&2
        exit 1
    fi
    sleep 0.1
done
if [ ! -S "$runtime/$socket" ]; then
    echo "weston opened no socket within 60 s" >&2
    exit 1
fi
if [ -z "$xwayland" ]; then
    env -u DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" "$@"
    exit
fi
# weston names the X display it listens on once its XWayland module is loaded.
display=
for _ in $(seq 1 300); do
    display=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$runtime/weston.log" | head -n 1)
    [ -n "$display" ] && break
    sleep 0.1
done
if [ -z "$display" ]; then
    echo "weston started no XWayland:" >&2
    cat "$runtime/weston.log" >&2
    exit 1
fi
env -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" DISPLAY="$display" "$@"
