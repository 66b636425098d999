#!/usr/bin/env bash
# Fractions per second of cwrank --range to /dev/null: 100 million deep
# fractions (ranks from 10^12 on, depth 39-40), best of three runs, in the
# Calkin-Wilf order, the Stern-Brocot order and with --unbounded; with the
# Stern-Brocot and unbounded speeds as ratios to the Calkin-Wilf one.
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
sb=$(best --tree=sb)
unbounded=$(best --unbounded)
for pair in "Calkin-Wilf:$cw" "Stern-Brocot:$sb" "--unbounded:$unbounded"; do
    name=${pair%%:*} ns=${pair#*:}
    echo "cwrank --range, $name: $count fractions in $((ns / 1000000)) ms, $((count * 1000 / (ns / 1000000) / 1000000)) million a second"
done
echo "speed against Calkin-Wilf: Stern-Brocot $(awk -v a="$cw" -v b="$sb" 'BEGIN { printf "%.2f", a / b }')," \
    "--unbounded $(awk -v a="$cw" -v b="$unbounded" 'BEGIN { printf "%.2f", a / b }')"
