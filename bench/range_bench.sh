#!/usr/bin/env bash
# Fractions per second of cwrank --range to /dev/null: 100 million deep
# fractions (ranks from 10^12 on, depth 39-40), best of three runs, in the
# Calkin-Wilf order, each other order and with --unbounded; with each speed
# as a ratio to the Calkin-Wilf one.
# Usage: bench/range_bench.sh [build directory] [count]
set -euo pipefail
build=${1:-build/default}
count=${2:-100000000}
first=1000000000000
best() {
    local best=
    for _ in 1 2 3; do
        local start elapsed
        start=$(date +%s%N)
        "$build/cli/cwrank" "$@" --range "$first..$((first + count - 1))" >/dev/null
        elapsed=$(($(date +%s%N) - start))
        if [ -z "$best" ] || [ "$elapsed" -lt "$best" ]; then best=$elapsed; fi
    done
    echo "$best"
}
cw=$(best)
ratios=
for tree in sb ayt hcs bird drib l; do
    ns=$(best --tree=$tree)
    echo "cwrank --range --tree=$tree: $count fractions in $((ns / 1000000)) ms, $((count * 1000 / (ns / 1000000) / 1000000)) million a second"
    ratios="$ratios $tree $(awk -v a="$cw" -v b="$ns" 'BEGIN { printf "%.2f", a / b }')"
done
unbounded=$(best --unbounded)
echo "cwrank --range, Calkin-Wilf: $count fractions in $((cw / 1000000)) ms, $((count * 1000 / (cw / 1000000) / 1000000)) million a second"
echo "cwrank --range --unbounded: $count fractions in $((unbounded / 1000000)) ms"
echo "speed against Calkin-Wilf:$ratios, --unbounded $(awk -v a="$cw" -v b="$unbounded" 'BEGIN { printf "%.2f", a / b }')"
