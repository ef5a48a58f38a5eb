#!/usr/bin/env bash
# Runs a command on a private Xvfb display without a window manager and stops the server after it.
# Usage: run-on-xvfb.sh WIDTHxHEIGHT command [arguments...]
# The server picks a free display number itself (-displayfd), so several runs can share a machine.
set -uo pipefail

screen_size=$1
shift

workdir=$(mktemp -d)
xvfb_pid=
stop_server() {
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null
        wait "$xvfb_pid" 2>/dev/null
    fi
    rm -rf "$workdir"
}
trap stop_server EXIT

Xvfb -displayfd 3 -nolisten tcp -noreset -screen 0 "${screen_size}x24" \
    3>"$workdir/display" 2>"$workdir/xvfb.log" &
xvfb_pid=$!

# The server writes its display number once it accepts connections; a loaded machine may take a while.
for _ in $(seq 1 600); do
    [ -s "$workdir/display" ] && break
    if ! kill -0 "$xvfb_pid" 2>/dev/null; then
        echo "Xvfb did not start:" >&2
        cat "$workdir/xvfb.log" >&2
        exit 1
    fi
    sleep 0.1
done
if [ ! -s "$workdir/display" ]; then
    echo "Xvfb gave no display number within 60 s" >&2
    exit 1
fi

DISPLAY=":$(head -n 1 "$workdir/display")"
export DISPLAY
"$@"
