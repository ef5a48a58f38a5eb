#!/usr/bin/env bash
# Runs a command on the current X display under the openbox window manager and stops openbox
# after it. Usage: with-openbox.sh command [arguments...]
set -uo pipefail

log=$(mktemp)
openbox --sm-disable >"$log" 2>&1 &
openbox_pid=$!
stop_openbox() {
    kill "$openbox_pid" 2>/dev/null
    wait "$openbox_pid" 2>/dev/null
    rm -f "$log"
}
trap stop_openbox EXIT

# openbox names its check window on the root once it manages the screen.
for _ in $(seq 1 600); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
    if ! kill -0 "$openbox_pid" 2>/dev/null; then
        echo "openbox did not start:" >&2
        cat "$log" >&2
        exit 1
    fi
    sleep 0.1
done
if ! xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; then
    echo "openbox did not take the screen within 60 s" >&2
    exit 1
fi
"$@"
