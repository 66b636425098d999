#!/usr/bin/env bash
# Start-up of the real window against a bare window with the same widgets,
# under a private Xvfb: wall time (hyperfine, runs alternating) and peak memory.
# Usage: bench/startup_bench.sh [build directory]
set -euo pipefail
build=$(realpath "${1:-build/default}")
cd "$(dirname "$0")/.."
tests/ui/with-xvfb.sh bash -c "
    hyperfine --warmup 3 --runs 30 '$build/bench/startup_baseline' '$build/bench/startup_real'
    for program in startup_baseline startup_real startup_baseline startup_real; do
        printf '%s peak ' \$program
        /usr/bin/time -f '%M kB' '$build/bench/'\$program 2>&1 | tail -n 1
    done"
