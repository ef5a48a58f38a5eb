#!/usr/bin/env bash
# Runs a command as a client of a private headless weston compositor, with no X display, and
# stops the compositor after it. Usage: run-on-weston.sh command [arguments...]
set -uo pipefail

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

XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --socket="$socket" --idle-time=0 \
    >"$runtime/weston.log" 2>&1 &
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
env -u DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" "$@"
