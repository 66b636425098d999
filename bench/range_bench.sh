#!/usr/bin/env bash
# Fractions per second of cwrank --range to /dev/null: 100 million deep
# fractions (ranks from 10^12 on, depth 39-40), best of three runs.
# Usage: bench/range_bench.sh [build directory]
set -euo pipefail
build=${1:-build/default}
count=100000000
first=1000000000000
best=
for _ in 1 2 3; do
    start=$(date +%s%N)
    "$build/cli/cwrank" --range "$first..$((first + count - 1))" >/dev/null
    elapsed=$(($(date +%s%N) - start))
    if [ -z "$best" ] || [ "$elapsed" -lt "$best" ]; then best=$elapsed; fi
done
echo "cwrank --range: $count fractions in $((best / 1000000)) ms, $((count * 1000 / (best / 1000000) / 1000000)) million a second"
