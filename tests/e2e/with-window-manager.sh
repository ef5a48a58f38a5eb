#!/usr/bin/env bash
# Runs a command on the current X display under a window manager and stops the manager after it.
# Usage: with-window-manager.sh openbox|xfwm4|icewm|fluxbox|metacity command [arguments...]
# Each manager gets a home of its own, so that no user's settings reach the run and the files a
# manager writes on its first start stay out of the user's.
set -uo pipefail

manager=$1
shift

home=$(mktemp -d)
log="$home/manager.log"
case "$manager" in
    openbox) start=(openbox --sm-disable) ;;
    # xfwm4 wants a session bus; its compositor is left off as on a remote display.
    xfwm4) start=(dbus-run-session -- xfwm4 --compositor=off) ;;
    icewm) start=(icewm) ;;
    fluxbox) start=(fluxbox) ;;
    metacity) start=(metacity) ;;
    *)
        echo "unknown window manager: $manager" >&2
        exit 2
        ;;
esac
HOME="$home" "${start[@]}" >"$log" 2>&1 &
manager_pid=$!
stop_manager() {
    # fluxbox at times outlives the polite request.
    kill "$manager_pid" 2>/dev/null
    for _ in $(seq 1 50); do
        kill -0 "$manager_pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -9 "$manager_pid" 2>/dev/null
    wait "$manager_pid" 2>/dev/null
    rm -rf "$home"
}
trap stop_manager EXIT

# A manager names its check window on the root once it manages the screen.
manages() {
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"
}
for _ in $(seq 1 600); do
    manages && break
    if ! kill -0 "$manager_pid" 2>/dev/null; then
        echo "$manager did not start:" >&2
        cat "$log" >&2
        exit 1
    fi
    sleep 0.1
done
if ! manages; then
    echo "$manager did not take the screen within 60 s" >&2
    exit 1
fi

# A manager with a panel announces the room it takes once the panel stands: the work area of the
# first desktop then differs from the whole screen.
case "$manager" in
    icewm | fluxbox)
        screen=$(xdpyinfo | sed -n 's/^ *dimensions: *\([0-9]*\)x\([0-9]*\) .*/0 0 \1 \2/p')
        for _ in $(seq 1 300); do
            area=$(xprop -root _NET_WORKAREA 2>/dev/null | sed -n 's/.*= *\([0-9]*\), \([0-9]*\), \([0-9]*\), \([0-9]*\).*/\1 \2 \3 \4/p')
            [ -n "$area" ] && [ "$area" != "$screen" ] && break
            sleep 0.1
        done
        ;;
esac
"$@"
