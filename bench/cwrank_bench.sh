#!/usr/bin/env bash
# Times cwrank in each mode against cat (reading the file, the floor) and
# awk '{print $1}' (echoing it) on the same file: two million mixed items
# (half depth 61-62 ranks, half their fractions), and for --info, whose lines
# are long, the first 200,000. The commands run in turn (fastest.py, which
# starts them without a shell), so that the machine's load falls on all
# alike, and the fastest run of each is compared: noise only ever adds time.
# Given an older cwrank too, its default mode, --info and --json run in the
# same turns, and the times are given against it.
# Usage: bench/cwrank_bench.sh [build directory] [runs] [older cwrank]
set -euo pipefail
build=${1:-build/default}
runs=${2:-15}
old=${3:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/bench/make_items" 2000000 >"$work/items"
head -n 200000 "$work/items" >"$work/info-items"
cwrank=$build/cli/cwrank
declare -A best
commands=(cat "$work/items" cat -- awk "$work/items" awk '{print $1}' -- default "$work/items" "$cwrank")
if [ -n "$old" ]; then commands+=(-- old "$work/items" "$old"); fi
# The same items through a pipe that the writer keeps full.
commands+=(-- pipe /dev/null sh -c 'cat "$1" | "$2"' sh "$work/items" "$cwrank")
if [ -n "$old" ]; then commands+=(-- oldpipe /dev/null sh -c 'cat "$1" | "$2"' sh "$work/items" "$old"); fi
commands+=(-- sb "$work/items" "$cwrank" --tree=sb -- unbounded "$work/items" "$cwrank" --unbounded
    -- infocat "$work/info-items" cat -- infoawk "$work/info-items" awk '{print $1}'
    -- info "$work/info-items" "$cwrank" --info)
if [ -n "$old" ]; then commands+=(-- oldinfo "$work/info-items" "$old" --info); fi
commands+=(-- json "$work/items" "$cwrank" --json)
if [ -n "$old" ]; then commands+=(-- oldjson "$work/items" "$old" --json); fi
while read -r key took; do best[$key]=$took; done < <("$(dirname "$0")/fastest.py" "$runs" "${commands[@]}")
ms() { awk -v t="$1" 'BEGIN { printf "%.1f ms", t / 1e3 }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
echo "fastest of $runs runs each; 2,000,000 items ($(wc -c <"$work/items") bytes), --info 200,000"
printf '%-22s %10s %9s %9s %11s\n' command time "/ cat" "/ awk" "/ default"
printf '%-22s %10s\n' cat "$(ms "${best[cat]}")"
printf '%-22s %10s %9s\n' "awk '{print \$1}'" "$(ms "${best[awk]}")" "$(ratio "${best[awk]}" "${best[cat]}")"
for mode in default sb unbounded; do
    case $mode in default) name=cwrank ;; sb) name="cwrank --tree=sb" ;; *) name="cwrank --unbounded" ;; esac
    printf '%-22s %10s %9s %9s %11s\n' "$name" "$(ms "${best[$mode]}")" "$(ratio "${best[$mode]}" "${best[cat]}")" \
        "$(ratio "${best[$mode]}" "${best[awk]}")" "$(ratio "${best[$mode]}" "${best[default]}")"
done
printf '%-22s %10s %9s %9s %11s\n' "cat | cwrank" "$(ms "${best[pipe]}")" "$(ratio "${best[pipe]}" "${best[cat]}")" \
    "$(ratio "${best[pipe]}" "${best[awk]}")" "$(ratio "${best[pipe]}" "${best[default]}")"
printf '%-22s %10s\n' "cat (200,000)" "$(ms "${best[infocat]}")"
printf '%-22s %10s %9s\n' "awk (200,000)" "$(ms "${best[infoawk]}")" "$(ratio "${best[infoawk]}" "${best[infocat]}")"
printf '%-22s %10s %9s %9s %11s\n' "cwrank --info" "$(ms "${best[info]}")" "$(ratio "${best[info]}" "${best[infocat]}")" \
    "$(ratio "${best[info]}" "${best[infoawk]}")" \
    "$(ratio "$((best[info] * 10))" "${best[default]}")"
echo "(--info's / default is per item: its time times ten, against the default's on all the items)"
printf '%-22s %10s %9s %9s %11s\n' "cwrank --json" "$(ms "${best[json]}")" "$(ratio "${best[json]}" "${best[cat]}")" \
    "$(ratio "${best[json]}" "${best[awk]}")" "$(ratio "${best[json]}" "${best[default]}")"
if [ -n "$old" ]; then
    printf '%-22s %10s %9s %9s %11s\n' "older cwrank" "$(ms "${best[old]}")" "$(ratio "${best[old]}" "${best[cat]}")" \
        "$(ratio "${best[old]}" "${best[awk]}")" "$(ratio "${best[old]}" "${best[default]}")"
    printf '%-22s %10s %9s %9s\n' "older cwrank --info" "$(ms "${best[oldinfo]}")" \
        "$(ratio "${best[oldinfo]}" "${best[infocat]}")" "$(ratio "${best[oldinfo]}" "${best[infoawk]}")"
    printf '%-22s %10s %9s %9s %11s\n' "cat | older cwrank" "$(ms "${best[oldpipe]}")" \
        "$(ratio "${best[oldpipe]}" "${best[cat]}")" "$(ratio "${best[oldpipe]}" "${best[awk]}")" \
        "$(ratio "${best[oldpipe]}" "${best[default]}")"
    printf '%-22s %10s %9s %9s %11s\n' "older cwrank --json" "$(ms "${best[oldjson]}")" \
        "$(ratio "${best[oldjson]}" "${best[cat]}")" "$(ratio "${best[oldjson]}" "${best[awk]}")" \
        "$(ratio "${best[oldjson]}" "${best[default]}")"
    echo "--json against the older cwrank's: $(ratio "${best[json]}" "${best[oldjson]}") of its time"
    echo "through a full pipe against the older cwrank: $(ratio "${best[pipe]}" "${best[oldpipe]}") of its time"
    echo "default mode against the older cwrank ($old): $(ratio "${best[default]}" "${best[old]}") of its time," \
        "$(ratio "${best[old]}" "${best[default]}")x as fast; --info $(ratio "${best[oldinfo]}" "${best[info]}")x as fast"
fi
echo "items per second, default mode: $(awk -v a="${best[default]}" 'BEGIN { printf "%.1f million", 2000000 / a }')"
# A refusal against an answer: a million items all refused (a common factor
# or too deep), against the first million of the mixed ones, the messages to
# /dev/null as the results are; the older cwrank's in the same turns.
seq 1 1000000 | sed 's|$|/7|' >"$work/refused"
head -n 1000000 "$work/items" >"$work/answered"
commands=(refused "$work/refused" "$cwrank" -- answered "$work/answered" "$cwrank")
if [ -n "$old" ]; then commands+=(-- oldrefused "$work/refused" "$old" -- oldanswered "$work/answered" "$old"); fi
declare -A refusal
while read -r key took; do refusal[$key]=$took; done < <("$(dirname "$0")/fastest.py" "$runs" "${commands[@]}" 2>/dev/null)
echo "a million refused items $(ms "${refusal[refused]}"), a million answered $(ms "${refusal[answered]}"):" \
    "a refusal costs $(ratio "${refusal[refused]}" "${refusal[answered]}") answers"
if [ -n "$old" ]; then
    echo "older cwrank: refused $(ms "${refusal[oldrefused]}"), answered $(ms "${refusal[oldanswered]}"):" \
        "a refusal costs $(ratio "${refusal[oldrefused]}" "${refusal[oldanswered]}") answers"
fi
