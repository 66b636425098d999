#!/usr/bin/env bash
# F_N's positions from N = 10^8 to 10^12: the processor time to build the sequence
# (which gives |F_N|), a rank and a term from its rank (medians of five), the
# ratio of each to the tenfold smaller N, and the peak memory; then the
# terms a second of cwrank --farey --range beside the tree orders' --range.
# Usage: bench/farey_bench.sh [build directory] [count]
set -euo pipefail
build=${1:-build/default}
count=${2:-100000000}
printf '%-14s %9s %7s %10s %7s %9s %7s %11s %9s\n' N build ratio rank ratio term ratio "term/rank" "peak MB"
previous=
for n in 100000000 1000000000 10000000000 100000000000 1000000000000; do
    line=$( { /usr/bin/time -f '%M' "$build/bench/farey_bench" "$n" 2>&3; } 3>&1 1>/tmp/farey_bench.$$ )
    read -r _ build_s rank_s term_s per _ < /tmp/farey_bench.$$
    peak=$((line / 1024))
    if [ -n "$previous" ]; then
        read -r pb pr pt <<<"$previous"
        ratios=$(awk -v a="$build_s" -v b="$pb" -v c="$rank_s" -v d="$pr" -v e="$term_s" -v f="$pt" \
            'BEGIN { printf "%.2f %.2f %.2f", a / b, c / d, e / f }')
    else
        ratios="- - -"
    fi
    read -r rb rr rt <<<"$ratios"
    printf '%-14s %8ss %7s %9ss %7s %8ss %7s %11s %9s\n' "$n" "$build_s" "$rb" "$rank_s" "$rr" "$term_s" "$rt" "$per" "$peak"
    previous="$build_s $rank_s $term_s"
done
rm -f /tmp/farey_bench.$$

best() {
    local best=
    for _ in 1 2 3; do
        local start elapsed
        start=$(date +%s%N)
        "$build/cli/cwrank" "$@" >/dev/null
        elapsed=$(($(date +%s%N) - start))
        if [ -z "$best" ] || [ "$elapsed" -lt "$best" ]; then best=$elapsed; fi
    done
    echo "$best"
}
first=1000000000000
cw=$(best --range "$first..$((first + count - 1))")
sb=$(best --tree=sb --range "$first..$((first + count - 1))")
farey=$(best --farey 1000000 --range "100000000000..$((100000000000 + count - 1))")
for pair in "Calkin-Wilf:$cw" "Stern-Brocot:$sb" "Farey F_1000000:$farey"; do
    name=${pair%%:*} ns=${pair#*:}
    echo "cwrank --range, $name: $count terms in $((ns / 1000000)) ms, $((count * 1000 / (ns / 1000000) / 1000000)) million a second"
done
echo "Farey speed against Calkin-Wilf $(awk -v a="$cw" -v b="$farey" 'BEGIN { printf "%.2f", a / b }')," \
    "against Stern-Brocot $(awk -v a="$sb" -v b="$farey" 'BEGIN { printf "%.2f", a / b }')"
