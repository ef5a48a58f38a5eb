#!/usr/bin/env bash
# Runs once more the end-to-end rows that failed in the last ctest run of BUILD_DIR, and fails when
# any other entry failed or a row fails again. The rows drive real window managers on a loaded
# machine, where a key or a pointer event is now and then lost before it reaches the program;
# every row that needed a second run is named on standard output.
# Usage: rerun-failed-e2e.sh BUILD_DIR
set -euo pipefail

build=${1:?usage: rerun-failed-e2e.sh BUILD_DIR}
failed_log=$build/Testing/Temporary/LastTestsFailed.log
[ -s "$failed_log" ] || { echo "No failed entry is recorded in $failed_log" >&2; exit 1; }

mapfile -t e2e < <(ctest --test-dir "$build" -N -L e2e | sed -n 's/^ *Test *#[0-9]*: //p')
mapfile -t failed < <(cut -d: -f2- "$failed_log")
for name in "${failed[@]}"; do
    if ! printf '%s\n' "${e2e[@]}" | grep -qxF -- "$name"; then
        echo "Failed, and not an end-to-end row: $name" >&2
        exit 1
    fi
done

echo "End-to-end rows run again after failing: ${failed[*]}"
ctest --test-dir "$build" --output-on-failure --rerun-failed
