#!/usr/bin/env bash
# cwrank --approx on numbers of 1,000 significant digits (fixed, random
# digits): the whole list in the default mode and with --unbounded in both
# orders, best of three runs each, beside the one fraction Python's
# Fraction(X).limit_denominator gives for the same number, as a ratio.
# Usage: bench/approx_bench.sh [build directory]
set -euo pipefail
build=${1:-build/default}
digits=$(python3 -c 'import random; r = random.Random(1000); print("".join(r.choice("0123456789") for _ in range(1000)))')
short="0.${digits:0:998}" # the default mode reads items of up to 1000 characters
long="3.${digits:1}"
best() { # command...; prints nanoseconds
    local best=
    for _ in 1 2 3; do
        local start elapsed
        start=$(date +%s%N)
        "$@" >/dev/null
        elapsed=$(($(date +%s%N) - start))
        if [ -z "$best" ] || [ "$elapsed" -lt "$best" ]; then best=$elapsed; fi
    done
    echo "$best"
}
ms() { awk -v ns="$1" 'BEGIN { printf "%.1f ms", ns / 1e6 }'; }
report() { # name X options...
    local name=$1 x=$2
    shift 2
    local lines ns
    lines=$("$build/cli/cwrank" --approx "$@" "$x" | wc -l)
    ns=$(best "$build/cli/cwrank" --approx "$@" "$x")
    echo "cwrank --approx $*, $name: $((lines - 1)) lines in $(ms "$ns")"
}
report "998 digits" "$short"
report "1000 digits" "$long" --unbounded --tree=sb
report "1000 digits" "$long" --unbounded
python3 - "$long" <<'PYTHON'
import sys, timeit
from fractions import Fraction
x = Fraction(sys.argv[1])
seconds = min(timeit.repeat(lambda: x.limit_denominator(10**990), number=1, repeat=3))
print("python3 Fraction.limit_denominator, the last fraction alone, 1000 digits: %.1f ms" % (seconds * 1000))
PYTHON
# --last computes the one fraction without the list: a number of 10,000
# digits with the largest denominator 10^5000, beside Python's
# limit_denominator on the same number and bound (its own time, read in).
huge="0.$(python3 -c 'import random; r = random.Random(10000); print("".join(r.choice("0123456789") for _ in range(10000)))')"
bound=1$(printf '%05000d' 0)
ns=$(best "$build/cli/cwrank" --approx --unbounded --last --no-rank --max-denominator "$bound" "$huge")
python3 - "$huge" "$ns" <<'PYTHON'
import sys, timeit
from fractions import Fraction
sys.set_int_max_str_digits(0)
x = Fraction(sys.argv[1])
seconds = min(timeit.repeat(lambda: x.limit_denominator(10**5000), number=1, repeat=3))
ms = int(sys.argv[2]) / 1e6
print("cwrank --approx --unbounded --last --max-denominator 10^5000, 10,000 digits: %.1f ms (the process and the "
      "output included); python3 limit_denominator: %.1f ms; %.2f of Python's time" % (ms, seconds * 1000,
                                                                                      ms / (seconds * 1000)))
PYTHON
