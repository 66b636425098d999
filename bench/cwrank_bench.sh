#!/usr/bin/env bash
# Times cwrank over ten million mixed items against wc -l over the same file.
# Usage: bench/cwrank_bench.sh [build directory]
set -euo pipefail
build=${1:-build/default}
items=$(mktemp)
trap 'rm -f "$items"' EXIT
"$build/bench/make_items" 10000000 >"$items"
hyperfine --warmup 1 --runs 5 \
    "$build/cli/cwrank < $items > /dev/null" \
    "wc -l < $items"
