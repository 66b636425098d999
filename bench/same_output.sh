#!/usr/bin/env bash
# Compares two cwrank binaries byte for byte: stdout, stderr and exit status
# on two million mixed items (in the modes that answer them many at a time
# too), a range of ten million, a few thousand items (odd and refused ones
# among them) under every combination of --unbounded, --tree=sb and --info,
# with ranges in those modes too, --bits, --json, --approx and --simplest in
# both orders, and inputs with a byte-order mark, CRLF
# lines, blank and long lines, items at the depth limit, numbers past 64
# bits, items of every depth with odd ones scattered among them, deep items
# in every --unbounded mode; --range with --bits too, and decimals with odd
# ones among them for --approx and --simplest, decimals of up to 10^5 digits
# and deep items for --unbounded --simplest. For a change that must not
# change what cwrank writes: build the commit before it, then compare.
# Usage: bench/same_output.sh OLD-CWRANK NEW-CWRANK [build directory]
set -uo pipefail
old=$1 new=$2 build=${3:-build/default}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/bench/make_items" 2000000 >"$work/mixed"
{
    head -n 3000 "$work/mixed"
    printf '%s\n' 0 1 9 4/6 3/5 0/1 1/0 64/1 1/64 63/1 1/63 abc '' ' 7 ' 3/5/7 -1 +5 9223372036854775806 \
        9223372036854775807 18446744073709551616 123456789012345678901234567890 \
        1267650600228229401496703205374 100/1 1/100 832040/514229 $'12\r' '4 / 5'
} >"$work/few"
# A byte-order mark, CRLF line ends and blank lines.
printf '\xEF\xBB\xBF3/5\r\n9\r\n\r\n\n4/6\r\n\r\n63/1\r\n1/0\r\n' >"$work/crlf"
# Long lines: beyond either mode's limit, and within --unbounded's.
{
    printf '3/5\n'
    head -c 1001 /dev/zero | tr '\0' 7; printf '\n'
    head -c 1000 /dev/zero | tr '\0' 7; printf '\n'
    head -c 5000 /dev/zero | tr '\0' 9; printf '/7\n'
    head -c 100001 /dev/zero | tr '\0' 1; printf '\n'
    printf '9\n'
} >"$work/long"
# At the depth limit and past 64 bits: 63/1 and 1/63 at depth 62, 64/1 one
# deeper, the deepest fraction of the largest terms and its children, the
# highest rank and the next, 2^64 and beyond.
printf '%s\n' 62/1 63/1 1/63 64/1 1/64 10610209857723/6557470319842 10610209857723/17167680177565 \
    17167680177565/6557470319842 9223372036854775806 9223372036854775807 9223372036854775808 \
    18446744073709551614 18446744073709551615 18446744073709551616 18446744073709551616/3 3/18446744073709551617 \
    18446744073709551615/1 1/18446744073709551615 36893488147419103232 340282366920938463463374607431768211456 \
    '7 ' ' 7/9' '7/ 9' 0 00 0/7 7/0 >"$work/limit"
# Items of every depth and size, plain and odd, the odd ones breaking the
# runs of plain ones at random places in each block.
python3 - >"$work/assorted" <<'PYTHON'
import random
random.seed(26)
odd = ["", "4/6", "x", " 12", "3/5\r", "1/2/3", "/5", "5/", "-3", "0", "64/1", "+5", "9223372036854775807"]
out = []
for i in range(300000):
    bits = random.randint(1, 90)
    rank = random.getrandbits(bits)
    pick = random.random()
    if pick < 0.45:
        out.append(str(rank))
    elif pick < 0.9:
        n, d = 0, 1
        for bit in bin(rank + 1)[2:]:
            if bit == "1":
                n += d
            else:
                d += n
        out.append(f"{n}/{d}")
    else:
        out.append(random.choice(odd))
print("\n".join(out))
PYTHON
# Decimals for --approx and --simplest, odd ones among them, over many blocks.
python3 - >"$work/decimals" <<'PYTHON'
import random
random.seed(40)
odd = ["", "x", "1/0", "-0.5", "0", "1e5", "3/5", ".5", "7.", "0.1.2", "0.5..0.25"]
print("\n".join(random.choice(odd) if random.random() < 0.05 else "%d.%06d" % (random.randrange(10), random.randrange(10**6))
                for _ in range(60000)))
PYTHON
# Deep items that both limits answer with --unbounded: fractions of every
# shape to depth 300,000 (few large terms, many small ones, Fibonacci-like)
# and ranks of up to 300,000 bits, with odd ones among them.
python3 - >"$work/deep" <<'PYTHON'
import random, sys
sys.set_int_max_str_digits(0)
random.seed(40)
def fraction(terms):
    p, q = terms[-1], 1
    for t in reversed(terms[:-1]):
        p, q = t * p + q, p
    return "%d/%d" % (p, q)
out = []
for depth in (1000, 10000, 100000, 300000):
    out.append(fraction([depth + 1]))
    out.append(fraction([0, depth + 1]))
    out.append(fraction([1] * depth + [2]))
    for largest in (3, 100, depth // 10):
        terms = [random.randint(0 if not out else 1, largest)]
        while sum(terms) < depth - largest:
            terms.append(random.randint(1, largest))
        terms.append(max(2, depth + 1 - sum(terms)))
        out.append(fraction(terms))
    out.append(str(random.getrandbits(depth)))
    out.append(str((1 << depth) - 2))
    out.append(random.choice(["4/6", "", "x", "0/1"]))
print("\n".join(out))
PYTHON
# Decimals for --simplest and --approx: a few digits to 900, an interval and
# a fraction, within both modes' item length.
python3 - >"$work/bigdecimals" <<'PYTHON'
import random
random.seed(41)
out = []
for digits in (1, 2, 5, 12, 30, 100, 300, 900):
    for _ in range(3):
        out.append(str(random.randint(0, 9)) + "." + "".join(random.choice("0123456789") for _ in range(digits)) + "7")
out += ["3.14159", "0.1667", "1.5e-3", "6.02E23", "355/113", "0.25..0.26", "0", "-1", "1/0", "x", "2..1"]
print("\n".join(out))
PYTHON
# Decimals of 10^4 to 10^5 digits for --unbounded --simplest: random ones,
# an interval between two of them, and 1/2^n less half a unit of its
# n - 1 places, whose simplest fraction is the end its interval leaves out.
python3 - >"$work/hugedecimals" <<'PYTHON'
import random, sys
sys.set_int_max_str_digits(0)
random.seed(42)
def decimal(digits):
    return "0." + "".join(random.choice("0123456789") for _ in range(digits - 1)) + random.choice("123456789")
out = [decimal(digits) for digits in (10000, 30000, 100000)]
out.append(decimal(20000) + ".." + "0.9" + decimal(20000)[2:])
for n in (3, 10000, 30000):
    out.append("0." + str(5 ** n - 5).zfill(n)[:-1])
print("\n".join(out))
PYTHON
# Numbers for --approx and --simplest, readable and not, and intervals.
printf '%s\n' 0.6 3.14159 355/113 1.5e-3 .5 0 2.5..3.5 0.1667 abc -1 '' 1/0 1..1 3..2 >"$work/numbers"
status=0
compare() { # name, then the arguments; standard input from $input
    "$old" "$@" <"$input" >"$work/old.out" 2>"$work/old.err"; local oldstatus=$?
    "$new" "$@" <"$input" >"$work/new.out" 2>"$work/new.err"; local newstatus=$?
    if cmp -s "$work/old.out" "$work/new.out" && cmp -s "$work/old.err" "$work/new.err" \
        && [ "$oldstatus" = "$newstatus" ]; then
        echo "same: cwrank $* <${input##*/} ($(wc -l <"$work/new.out") lines)"
    else
        echo "DIFFERENT: cwrank $* <${input##*/} (exit status $oldstatus, now $newstatus)"
        diff <(head -c 2000 "$work/old.out") <(head -c 2000 "$work/new.out") | head -n 10
        # The messages that differ, each kind once with its count, the line
        # numbers left out.
        diff "$work/old.err" "$work/new.err" | grep '^[<>]' | sed -E 's/(line|argument) [0-9]+/\1 N/' \
            | sort | uniq -c | sort -rn | head -n 12
        status=1
    fi
}
input=$work/mixed compare
input=$work/mixed compare --tree=sb
input=$work/mixed compare --unbounded
for options in "" --tree=sb --unbounded "--unbounded --tree=sb" --info "--unbounded --info"; do
    for name in crlf long limit assorted; do
        # shellcheck disable=SC2086
        input=$work/$name compare $options
    done
done
input=/dev/null compare --range 0..9999999
for options in "--approx --max-denominator 1000" --simplest --bits "--simplest --json"; do
    # shellcheck disable=SC2086
    input=$work/decimals compare $options
done
input=$work/assorted compare --bits
input=/dev/null compare --range 1000000000000..1000000999999
input=/dev/null compare --range 9223372036854775000..9223372036854775806
for options in "" --info --unbounded --tree=sb "--tree=sb --info" "--unbounded --info" "--unbounded --tree=sb" \
    "--unbounded --tree=sb --info"; do
    # shellcheck disable=SC2086
    input=$work/few compare $options
    # shellcheck disable=SC2086
    input=/dev/null compare $options --range 0..3000
done
for options in --bits "--bits --tree=sb" "--bits --unbounded"; do
    # shellcheck disable=SC2086
    input=/dev/null compare $options --range 0..9999999
done
input=/dev/null compare --bits --unbounded --range 9223372036854775000..9223372036854777000
for options in --unbounded "--unbounded --tree=sb" "--unbounded --info" "--unbounded --tree=sb --info" \
    "--unbounded --bits" "--unbounded --json"; do
    # shellcheck disable=SC2086
    input=$work/deep compare $options
done
big40=1$(printf '%040d' 0) big200=1$(printf '%0200d' 0)
for options in --simplest "--simplest --info" "--simplest --unbounded" "--simplest --unbounded --info" \
    "--simplest --unbounded --tree=sb --json" "--approx --max-denominator $big40" "--approx --unbounded" \
    "--approx --unbounded --info --max-denominator $big200" "--approx --unbounded --tree=sb --json"; do
    # shellcheck disable=SC2086
    input=$work/bigdecimals compare $options
done
for options in "" --info --json "--json --info" --tree=sb "--tree=l --info" "--tree=drib --json"; do
    # shellcheck disable=SC2086
    input=$work/hugedecimals compare --unbounded --simplest $options
    # shellcheck disable=SC2086
    input=$work/deep compare --unbounded --simplest $options
done
# The modes that add to an answer or read numbers, in both orders.
for tree in "" --tree=sb; do
    for options in --bits "--info --bits" --json "--json --info" "--json --bits" "--unbounded --json"; do
        for name in few limit assorted; do
            # shellcheck disable=SC2086
            input=$work/$name compare $tree $options
        done
        # shellcheck disable=SC2086
        input=/dev/null compare $tree $options --range 0..3000
    done
    for options in --approx "--approx --info" "--approx --json" "--approx --max-denominator 100" \
        "--approx --unbounded" --simplest "--simplest --info" "--simplest --json" "--simplest --unbounded"; do
        # shellcheck disable=SC2086
        input=$work/numbers compare $tree $options
    done
done
input=/dev/null compare --unbounded --range 9223372036854775000..9223372036854777000
input=/dev/null compare --tree=sb --range 9223372036854775000..9223372036854775806
input=/dev/null compare --range 5..3
input=/dev/null compare 3/5 9 4/6 -- -1
exit $status
