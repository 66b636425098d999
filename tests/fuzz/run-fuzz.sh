#!/usr/bin/env bash
# Runs a fuzz target for a bounded time from its corpus.
# Usage: run-fuzz.sh TARGET CORPUS SECONDS [LIBFUZZER OPTION...]
set -euo pipefail
target=$1 corpus=$2 seconds=$3
shift 3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# An input is taken for a hang past 15 minutes: the corpus holds items whose
# megabytes of output take seconds under the sanitizers, more on a loaded
# machine.
exec "$target" -max_total_time="$seconds" -timeout=900 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$scratch/" "$@" "$scratch" "$corpus"
