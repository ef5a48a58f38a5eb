#!/usr/bin/env bash
# Starts the program where it cannot open its display, in a scratch folder that takes core files,
# and checks that it says so in exactly the expected line, exits with status 1 and leaves no core.
# Usage: refused-start.sh PROGRAM EXPECTED-LINE [VARIABLE=VALUE...]
# The variables are the program's whole display environment: DISPLAY, WAYLAND_DISPLAY and
# QT_QPA_PLATFORM are unset unless given; XDG_RUNTIME_DIR is the scratch folder unless given.
set -uo pipefail

program=$1
expected=$2
shift 2

scratch=$(mktemp -d /tmp/setup-refused-start.XXXXXX)
trap 'rm -rf "$scratch"' EXIT
chmod 700 "$scratch"
cd "$scratch" || exit 1

ulimit -c unlimited
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u WAYLAND_SOCKET XDG_RUNTIME_DIR="$scratch" "$@" \
    "$program" >stdout.txt 2>stderr.txt
status=$?

failed=0
if [ "$status" -ne 1 ]; then
    echo "exit status $status, expected 1" >&2
    failed=1
fi
if [ "$(cat stderr.txt)" != "$expected" ] || [ "$(wc -l <stderr.txt)" -ne 1 ]; then
    echo "said on stderr:" >&2
    cat stderr.txt >&2
    echo "expected the one line: $expected" >&2
    failed=1
fi
if [ -s stdout.txt ]; then
    echo "said on stdout:" >&2
    cat stdout.txt >&2
    failed=1
fi
cores=$(find . -maxdepth 1 -name 'core*' | wc -l)
if [ "$cores" -ne 0 ]; then
    echo "left $cores core file(s) (core pattern: $(cat /proc/sys/kernel/core_pattern 2>/dev/null))" >&2
    failed=1
fi
exit "$failed"
