#!/usr/bin/env bash
# Runs a command on the current X display under a window manager and stops the manager after it.
# Usage: with-window-manager.sh openbox|xfwm4|icewm|fluxbox|metacity|kwin|mutter command [arguments...]
# Each manager gets a home of its own, so that no user's settings reach the run and the files a
# manager writes on its first start stay out of the user's. kwin is KWin with the desktop's panel
# (plasmashell), as a KDE Plasma session has it; mutter is GNOME's manager on X11.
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
    # KWin and the panel want a session bus, a runtime folder and a home of their own; KWin's
    # compositor stays off, as on a remote display. The panel starts once KWin manages the
    # screen, and the run waits for its room in the work area (below).
    kwin) start=(dbus-run-session -- bash -c 'KWIN_COMPOSE=N kwin_x11 --replace & kwin=$!
        until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; do
            kill -0 $kwin 2>/dev/null || exit 1; sleep 0.1; done
        plasmashell --no-respawn & wait $kwin') ;;
    mutter) start=(dbus-run-session -- mutter --x11 --replace --sm-disable) ;;
    *)
        echo "unknown window manager: $manager" >&2
        exit 2
        ;;
esac
mkdir -m 700 "$home/runtime"
# In a process group of its own, so that the manager ends with the helpers its bus started.
HOME="$home" XDG_RUNTIME_DIR="$home/runtime" XDG_CONFIG_HOME="$home/.config" XDG_CACHE_HOME="$home/.cache" \
    XDG_DATA_HOME="$home/.local/share" setsid "${start[@]}" >"$log" 2>&1 &
manager_pid=$!
stop_manager() {
    # fluxbox at times outlives the polite request.
    kill -- -"$manager_pid" 2>/dev/null
    for _ in $(seq 1 50); do
        kill -0 "$manager_pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -9 -- -"$manager_pid" 2>/dev/null
    wait "$manager_pid" 2>/dev/null
    # A helper that left the group (the panel's file workers) still names the home in its socket.
    for pid in $(pgrep -f -- "$home/"); do
        kill "$pid" 2>/dev/null
    done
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
    icewm | fluxbox | kwin)
        screen=$(xdpyinfo | sed -n 's/^ *dimensions: *\([0-9]*\)x\([0-9]*\) .*/0 0 \1 \2/p')
        for _ in $(seq 1 900); do
            area=$(xprop -root _NET_WORKAREA 2>/dev/null | sed -n 's/.*= *\([0-9]*\), \([0-9]*\), \([0-9]*\), \([0-9]*\).*/\1 \2 \3 \4/p')
            [ -n "$area" ] && [ "$area" != "$screen" ] && break
            sleep 0.1
        done
        if [ -z "$area" ] || [ "$area" = "$screen" ]; then
            echo "$manager's panel took no room within 90 s:" >&2
            cat "$log" >&2
            exit 1
        fi
        ;;
esac
"$@"
