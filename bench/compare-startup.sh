#!/usr/bin/env bash
# Start-up of the program against the floor: the same toolkit's least program with the same
# menu and a second window 100 ms after start. Both run alternately on this machine; the
# script prints the medians of wall time and of peak memory and the program's ratio to the floor,
# once to the main window's first frame and once to the help window.
#
# Usage: bench/compare-startup.sh [BUILD_DIR] [--xvfb]
#   BUILD_DIR  a RelWithDebInfo build holding bench/startup_program and bench/startup_floor
#              (default: build-release, the "release" preset)
#   --xvfb     run under a private Xvfb server as well as offscreen
# ROUNDS (default 6) hyperfine rounds of RUNS (default 10) runs each; MEMORY_RUNS (default 20).
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/.." && pwd)
build="$repo/build-release"
with_xvfb=false
for arg in "$@"; do
    case "$arg" in
        --xvfb) with_xvfb=true ;;
        *) build=$(cd "$arg" && pwd) ;;
    esac
done
rounds=${ROUNDS:-6}
runs=${RUNS:-10}
memory_runs=${MEMORY_RUNS:-20}

program="$build/bench/startup_program"
floor="$build/bench/startup_floor"
for exe in "$program" "$floor"; do
    [ -x "$exe" ] || { echo "Missing $exe: build the bench targets first (cmake --build $build)" >&2; exit 1; }
done

packages=(hyperfine time jq)
$with_xvfb && packages+=(xvfb)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    if [ "$(id -u)" -ne 0 ]; then
        echo "Missing Debian packages. Install them with: sudo apt-get install -y ${missing[*]}" >&2
        exit 1
    fi
    DEBIAN_FRONTEND=noninteractive apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# shellcheck source=bench-lib.sh
. "$here/bench-lib.sh"
bench_scratch

# compare LABEL GOAL [ARG [FLOOR_ARG]]: times both programs (given ARG; the floor FLOOR_ARG when
# that is given), then their peak memory, under the current environment, and judges the
# wall-time ratio against GOAL; a GOAL of - reports the ratio without judging it.
compare() {
    local label=$1 goal=$2 arg=${3:-} dir="$work/$1"
    local floor_arg=${4:-$arg}
    local p=$program f=$floor
    if [ -n "$arg" ]; then p="$program $arg"; fi
    if [ -n "$floor_arg" ]; then f="$floor $floor_arg"; fi
    mkdir -p "$dir"
    echo "== $label: $rounds rounds of $runs runs each, the order swapped every round"
    for ((r = 1; r <= rounds; r++)); do
        local first=$p second=$f
        if ((r % 2 == 0)); then first=$f second=$p; fi
        hyperfine --style none --shell=none --warmup 2 --runs "$runs" \
            --export-json "$dir/round$r.json" "$first" "$second" >/dev/null
    done
    local t_program t_floor m_program m_floor
    t_program=$(jq -r --arg c "$p" '.results[] | select(.command == $c) | .times[]' "$dir"/round*.json | median)
    t_floor=$(jq -r --arg c "$f" '.results[] | select(.command == $c) | .times[]' "$dir"/round*.json | median)

    for ((i = 0; i < memory_runs; i++)); do
        for which in program floor; do
            local exe=$program exe_arg=$arg
            [ "$which" = floor ] && exe=$floor exe_arg=$floor_arg
            # shellcheck disable=SC2086 # the argument is one word or none
            /usr/bin/time -f %M -o "$dir/mem" "$exe" $exe_arg 2>/dev/null || { echo "$exe failed" >&2; exit 1; }
            cat "$dir/mem" >>"$dir/mem_$which"
        done
    done
    m_program=$(median <"$dir/mem_program")
    m_floor=$(median <"$dir/mem_floor")

    awk -v tp="$t_program" -v tf="$t_floor" -v mp="$m_program" -v mf="$m_floor" -v goal="$goal" \
        -v n=$((rounds * runs)) -v m="$memory_runs" 'BEGIN {
        printf "%-9s %16s %18s\n", "", "median wall ms", "median peak KB"
        printf "%-9s %16.1f %18d\n", "program", tp * 1000, mp
        printf "%-9s %16.1f %18d\n", "floor", tf * 1000, mf
        printf "%-9s %16.3f %18.3f   (goal: %s and 1.30)\n", "ratio", tp / tf, mp / mf, (goal == "-" ? "none" : goal)
        printf "wall time: %s; peak memory: %s  (%d timed runs, %d memory runs each)\n",
            (goal == "-" ? "reported only" : (tp / tf <= goal + 0 ? "within goal" : "OVER goal")),
            (mp / mf <= 1.30 ? "within goal" : "OVER goal"), n, m
    }'
}

# Both ends of start-up: the main window's first frame, and the help window's show; the help
# window also against a floor whose 100 ms start, as the program's do, after its first frame.
# The help window has no ratio goal of its own: it is compared with earlier results.
compare_both() {
    compare "$1-first-frame" 1.15 --first-frame
    compare "$1-help-window" -
    compare "$1-help-window-timer-after-frame" - "" --timer-after-frame
}

(
    export QT_QPA_PLATFORM="offscreen:configfile=$repo/tests/offscreen.json"
    compare_both offscreen
)

if $with_xvfb; then
    bench_start_xvfb 1024x768
    (
        export DISPLAY=$display QT_QPA_PLATFORM=xcb
        compare_both xvfb
    )
fi
