#!/usr/bin/env bash
# Times cwrank over two million mixed items (half depth 61-62 ranks, half
# their fractions) against awk '{print $1}' echoing the same file. The two
# run in turn, so that the machine's load falls on both alike, and the
# fastest run of each is compared: noise only ever adds time.
# Usage: bench/cwrank_bench.sh [build directory] [runs]
set -euo pipefail
build=${1:-build/default}
runs=${2:-15}
items=$(mktemp)
trap 'rm -f "$items"' EXIT
"$build/bench/make_items" 2000000 >"$items"
now() { date +%s%N; }
best_cwrank= best_awk=
for _ in $(seq "$runs"); do
    start=$(now); "$build/cli/cwrank" <"$items" >/dev/null; took=$(($(now) - start))
    if [ -z "$best_cwrank" ] || [ "$took" -lt "$best_cwrank" ]; then best_cwrank=$took; fi
    start=$(now); awk '{print $1}' <"$items" >/dev/null; took=$(($(now) - start))
    if [ -z "$best_awk" ] || [ "$took" -lt "$best_awk" ]; then best_awk=$took; fi
done
echo "cwrank: $((best_cwrank / 1000000)) ms, awk '{print \$1}': $((best_awk / 1000000)) ms (fastest of $runs each)"
echo "cwrank / awk = $(awk -v a="$best_cwrank" -v b="$best_awk" 'BEGIN { printf "%.2f", a / b }')"
echo "items per second: $(awk -v a="$best_cwrank" 'BEGIN { printf "%.1f million", 2000000 / a * 1000 }')"
