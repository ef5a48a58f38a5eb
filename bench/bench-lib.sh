# Shared by the comparison scripts (sourced, not run): a scratch folder removed on exit, a
# private Xvfb server, and the median of numbers read one a line.

# Makes $work, removed on exit with the Xvfb server bench_start_xvfb may start.
bench_scratch() {
    work=$(mktemp -d)
    xvfb_pid=
    trap 'if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi; rm -rf "$work"' EXIT
    export XDG_RUNTIME_DIR="$work/runtime"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
}

# bench_start_xvfb WIDTHxHEIGHT: starts a server of its own on a free display and sets $display.
bench_start_xvfb() {
    # Xvfb picks a free display itself and writes its number once it accepts connections.
    Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
    if [ ! -s "$work/display" ] || ! kill -0 "$xvfb_pid" 2>/dev/null; then
        echo "Xvfb did not start" >&2
        exit 1
    fi
    display=:$(head -n1 "$work/display")
}

median() {
    sort -n | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
