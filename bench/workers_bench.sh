#!/usr/bin/env bash
# Whether more cores are ever slower: each mode of cwrank on one core
# (taskset -c 0) against all it may run on, in the same turns, with the
# fastest and the median of the runs and their ratio (above 1: the cores
# gain). The inputs: 200,000 six-digit decimals for --approx
# --max-denominator 1000 and --simplest, 200,000 of the mixed items for
# --info and --bits, 20,000 ranks of 64 to 400 bits for --unbounded, the 2
# million mixed items for the default mode, and --range 0..9999999 with and
# without --bits (whose ratio to it is given), --info and --json. Then the
# spread of 40 runs on the 2 million items on all cores: fastest, median and
# slowest, beside each older cwrank given, in the same turns.
# Usage: [CWRANK=cwrank] bench/workers_bench.sh [build directory] [runs] [older cwrank...]
set -euo pipefail
build=${1:-build/default}
runs=${2:-3}
shift $(($# < 2 ? $# : 2))
here=$(dirname "$0")
cwrank=${CWRANK:-$build/cli/cwrank} # another cwrank to time, with this build's make_items
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/bench/make_items" 2000000 >"$work/items"
head -n 200000 "$work/items" >"$work/items200k"
python3 - "$work" <<'PYTHON'
import random, sys
random.seed(40)
with open(sys.argv[1] + "/decimals", "w") as out:
    out.write("".join("%d.%06d\n" % (random.randrange(10), random.randrange(10**6)) for _ in range(200000)))
with open(sys.argv[1] + "/bigranks", "w") as out:
    out.write("".join("%d\n" % random.getrandbits(random.randint(64, 400)) for _ in range(20000)))
PYTHON
modes=(
    "approx:decimals:--approx --max-denominator 1000"
    "simplest:decimals:--simplest"
    "info:items200k:--info"
    "bits:items200k:--bits"
    "unbounded:bigranks:--unbounded"
    "default:items:"
    "range:/dev/null:--range 0..9999999"
    "rangebits:/dev/null:--range 0..9999999 --bits"
    "rangeinfo:/dev/null:--range 0..999999 --info"
    "rangejson:/dev/null:--range 0..999999 --json"
)
commands=()
for mode in "${modes[@]}"; do
    IFS=: read -r key input options <<<"$mode"
    # shellcheck disable=SC2206
    words=($options)
    [ "${input:0:1}" = / ] || input=$work/$input
    commands+=(-- "$key-1" "$input" taskset -c 0 "$cwrank" "${words[@]}")
    commands+=(-- "$key-all" "$input" "$cwrank" "${words[@]}")
done
declare -A fastest median
while read -r key best middle _; do
    fastest[$key]=$best median[$key]=$middle
done < <("$here/fastest.py" --spread "$runs" "${commands[@]:1}")
ms() { awk -v t="$1" 'BEGIN { printf "%.1f ms", t / 1e3 }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
echo "$runs runs each, on one core and on $(nproc) (cores gain: one core's time over all cores')"
printf '%-11s %12s %12s %12s %12s %8s %8s\n' mode "1 fastest" "1 median" "all fastest" "all median" gain "gain med"
for mode in "${modes[@]}"; do
    key=${mode%%:*}
    printf '%-11s %12s %12s %12s %12s %8s %8s\n' "$key" "$(ms "${fastest[$key-1]}")" "$(ms "${median[$key-1]}")" \
        "$(ms "${fastest[$key-all]}")" "$(ms "${median[$key-all]}")" \
        "$(ratio "${fastest[$key-1]}" "${fastest[$key-all]}")" "$(ratio "${median[$key-1]}" "${median[$key-all]}")"
done
echo "--range --bits against --range: $(ratio "${fastest[rangebits-all]}" "${fastest[range-all]}") of its time"
commands=(new "$work/items" "$cwrank")
number=0
for old in "$@"; do commands+=(-- "old$((number += 1))" "$work/items" "$old"); done
echo "40 runs on 2,000,000 items, all cores: fastest, median, slowest"
while read -r key best middle worst; do
    name=$cwrank
    [ "$key" = new ] || name=${*:${key#old}:1}
    printf '%-12s %10s %10s %10s  %s\n' "$key" "$(ms "$best")" "$(ms "$middle")" "$(ms "$worst")" "$name"
done < <("$here/fastest.py" --spread 40 "${commands[@]}")
