#!/usr/bin/env bash
# cwrank --unbounded --simplest beside a small program that reads the same
# decimal and gets the same answer from FLINT alone (flint_simplest: its
# simplest fraction, depth and rank), whole process against whole process,
# on random decimals of 10^3 to 10^5 digits: the answers compared byte for
# byte, the median processor times, their ratio, and the power the times grow with
# between sizes (time ~ digits^power).
# Usage: bench/simplest_bench.sh [build directory] [runs]
set -euo pipefail
build=${1:-build/default} runs=${2:-15}
cwrank=$build/cli/cwrank flint=$build/bench/flint_simplest
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The median time of whole runs, output to /dev/null: processor time (user
# and system) of the process, which other work on a shared machine changes
# far less than the time on the clock.
median() { # command line, input file
    python3 - "$runs" "$2" $1 <<'PYTHON'
import os, statistics, subprocess, sys
runs, infile, command = int(sys.argv[1]), sys.argv[2], sys.argv[3:]
times = []
for i in range(runs + 2):  # two warm-up runs
    with open(infile, "rb") as stdin:
        child = subprocess.Popen(command, stdin=stdin, stdout=subprocess.DEVNULL)
        _, status, usage = os.wait4(child.pid, 0)
        assert status == 0
        times.append(usage.ru_utime + usage.ru_stime)
print(statistics.median(times[2:]))
PYTHON
}
printf '%8s %12s %12s %7s %13s %13s\n' digits cwrank_s flint_s ratio cwrank_power flint_power
previous=
for digits in 1000 10000 30000 100000; do
    python3 -c "import random; random.seed($digits); print('0.' + ''.join(random.choice('0123456789') for _ in range($digits - 1)) + random.choice('123456789'))" \
        >"$work/x"
    "$cwrank" --unbounded --simplest <"$work/x" >"$work/cwrank.out"
    "$flint" 100000000 <"$work/x" >"$work/flint.out"
    cmp -s "$work/cwrank.out" "$work/flint.out" || { echo "different answers at $digits digits"; exit 1; }
    c=$(median "$cwrank --unbounded --simplest" "$work/x")
    f=$(median "$flint 100000000" "$work/x")
    if [ -n "$previous" ]; then
        read -r pd pc pf <<<"$previous"
        powers=$(python3 -c "import math; r = math.log($digits / $pd); print('%13.2f %13.2f' % (math.log($c / $pc) / r, math.log($f / $pf) / r))")
    else
        powers=$(printf '%13s %13s' - -)
    fi
    python3 -c "print('%8d %12.4f %12.4f %7.2f' % ($digits, $c, $f, $c / $f), end=' ')"
    echo "$powers"
    previous="$digits $c $f"
done
echo "answers identical at every size; depth of the last: $(tr ' ' '\n' <"$work/cwrank.out" | sed -n 2p | wc -c) rank digits"
