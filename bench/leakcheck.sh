#!/usr/bin/env bash
# Leak check of the user's whole road: start, the help window's Start, Next through all seven
# options, File > Exit (bench/leakwalk). Fails when any block is definitely, indirectly or
# possibly lost; memory the libraries keep until exit (still reachable) is listed, not counted.
#
# Usage: bench/leakcheck.sh [BUILD_DIR]          valgrind memcheck on a Debug or RelWithDebInfo build
#        bench/leakcheck.sh --lsan SANITIZE_DIR  LeakSanitizer on a -DSETUP_SANITIZE=ON build
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/.." && pwd)
mode=valgrind
if [ "${1:-}" = "--lsan" ]; then
    mode=lsan
    shift
fi
build=$(cd "${1:-$repo/build-release}" && pwd)
walk="$build/bench/leakwalk"
[ -x "$walk" ] || { echo "Missing $walk: build the leakwalk target first" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM="offscreen:configfile=$repo/tests/offscreen.json"

if [ "$mode" = lsan ]; then
    ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS="suppressions=$repo/fuzz/lsan.supp:print_suppressions=1" "$walk"
    echo "LeakSanitizer: no leak reported"
    exit 0
fi

if ! command -v valgrind >/dev/null; then
    echo "valgrind is missing: apt-get install -y valgrind" >&2
    exit 1
fi
log="$work/memcheck.txt"
status=0
valgrind --tool=memcheck --leak-check=full --show-leak-kinds=all --errors-for-leak-kinds=definite,indirect,possible \
    --suppressions="$here/leakcheck.supp" --num-callers=40 --error-exitcode=3 --log-file="$log" "$walk" || status=$?
grep -A7 "LEAK SUMMARY" "$log" | sed 's/^==[0-9]*== //'
grep -E "ERROR SUMMARY" "$log" | sed 's/^==[0-9]*== //'
if [ "$status" -ne 0 ]; then
    echo "Leak check FAILED (exit $status); the records:" >&2
    grep -E -A40 "are (definitely|indirectly|possibly) lost" "$log" | sed 's/^==[0-9]*== //' >&2
    exit "$status"
fi
echo "Leak check passed: nothing definitely, indirectly or possibly lost."
