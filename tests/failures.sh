#!/usr/bin/env bash
# Prints, for each test that failed in the last run of a build's tests, the
# lines of its output that say why, so they stand at the end of a long log.
# Usage: failures.sh BUILD_DIR...
set -u
for build in "$@"; do
    failed="$build/Testing/Temporary/LastTestsFailed.log"
    log="$build/Testing/Temporary/LastTest.log"
    [ -s "$failed" ] && [ -f "$log" ] || continue
    while IFS=: read -r _ name; do
        echo "=== $(basename "$build"): $name"
        awk -v name="$name" '
            $0 ~ "^[0-9]+/[0-9]+ Testing: " && $NF == name { inside = 1; next }
            inside && /^<end of output>/ { exit }
            inside { print }
        ' "$log" | grep -E -i 'FAIL|Loc:|error|sanitizer|timeout|assert|abort|terminate|Totals' | tail -n 30
    done <"$failed"
done
