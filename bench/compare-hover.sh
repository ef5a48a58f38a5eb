#!/usr/bin/env bash
# A popup shown again by hovering against the floor: the time from the pointer's entry into a ring
# to the mapping of its window, measured from outside on a private Xvfb server (hover_latency),
# for the program (hover_program) and for a bare tool window shown the same way (hover_floor).
# The two run alternately, the order swapped every round; the script prints the load average,
# the medians of all cycles and the program's ratio to the floor.
#
# Usage: bench/compare-hover.sh [BUILD_DIR]
#   BUILD_DIR  a build holding bench/hover_program, hover_floor and hover_latency
#              (default: build-release, the "release" preset)
# ROUNDS (default 10) runs of each program, CYCLES (default 40) hovers per run, RING (default
# CommProtA) the ring hovered, SCREEN (default 1280x1024) the server's screen, FLOOR=bare a plain
# tool window shown and activated as Qt shows any window, instead of one with the popup's flags
# shown without being activated.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/.." && pwd)
build=$(cd "${1:-$repo/build-release}" && pwd)
rounds=${ROUNDS:-10}
cycles=${CYCLES:-40}
ring=${RING:-CommProtA}
screen=${SCREEN:-1280x1024}
floor_arg=${FLOOR:-}

for exe in hover_program hover_floor hover_latency; do
    [ -x "$build/bench/$exe" ] || { echo "Missing $build/bench/$exe: build the bench targets first" >&2; exit 1; }
done
command -v Xvfb >/dev/null || { echo "Xvfb is missing (Debian package xvfb)" >&2; exit 1; }

# shellcheck source=bench-lib.sh
. "$here/bench-lib.sh"
bench_scratch
bench_start_xvfb "$screen"
export DISPLAY=$display QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=1

run() { # run NAME: one run of CYCLES hovers, its cycles appended to NAME's file
    local exe=$build/bench/hover_program arg=$ring
    if [ "$1" = floor ]; then exe=$build/bench/hover_floor arg=$floor_arg; fi
    # shellcheck disable=SC2086 # the argument is one word or none
    "$build/bench/hover_latency" "$cycles" "$exe" $arg >"$work/run" 2>"$work/err" ||
        { cat "$work/err" >&2; exit 1; }
    cat "$work/run" >>"$work/$1"
    printf '%s %s: show median %s us\n' "$(date -u +%H:%M:%S)" "$1" "$(cut -d' ' -f1 "$work/run" | median)"
}

echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg); $rounds rounds of $cycles hovers each, ring $ring, floor ${floor_arg:-like a popup}"
for ((r = 1; r <= rounds; r++)); do
    if ((r % 2)); then run program; run floor; else run floor; run program; fi
done
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"

show_program=$(cut -d' ' -f1 "$work/program" | median)
show_floor=$(cut -d' ' -f1 "$work/floor" | median)
hide_program=$(cut -d' ' -f2 "$work/program" | median)
hide_floor=$(cut -d' ' -f2 "$work/floor" | median)
awk -v sp="$show_program" -v sf="$show_floor" -v hp="$hide_program" -v hf="$hide_floor" \
    -v n=$((rounds * cycles)) 'BEGIN {
    printf "%-8s %22s %22s\n", "", "entry to map, us", "leave to unmap, us"
    printf "%-8s %22.1f %22.1f\n", "program", sp, hp
    printf "%-8s %22.1f %22.1f\n", "floor", sf, hf
    printf "%-8s %22.3f %22.3f   (goal for the show: 1.20; medians of %d hovers each)\n", "ratio", sp / sf, hp / hf, n
}'
