#!/usr/bin/python3
"""cwrank --approx against peers that share none of its code.

For random numbers X and limits N, the list cwrank prints must be what a
brute-force scan over every denominator up to N finds with Python's exact
fractions, its last line must be Fraction(X).limit_denominator(N), each rank
must be the fraction's place in the tree (found here by walking up it), and
each difference the exact one, rounded by Python's decimal module.

Usage: approx_peer_test.py CWRANK
"""
import math
import decimal
import random
import subprocess
import sys
from fractions import Fraction

import peertree

CWRANK = sys.argv[1]
sys.set_int_max_str_digits(0)  # ranks of --unbounded run to 301030 digits
DEFAULT_DEPTH = 62
UNBOUNDED_DEPTH = 100000000
failures = []


def fail(what):
    failures.append(what)
    print("FAIL:", what, file=sys.stderr)


def brute_force(x, n):
    """Every p/q, q <= n, closer to x than all fractions with a smaller
    denominator; q = 1 gives the nearest whole number, the smaller on a tie."""
    whole = x.numerator // x.denominator
    if x - whole > Fraction(1, 2):
        whole += 1
    found = [Fraction(whole)]
    best = abs(x - whole)
    for q in range(2, n + 1):
        low = x.numerator * q // x.denominator
        closer = [Fraction(p, q) for p in (low, low + 1)
                  if Fraction(p, q).denominator == q and abs(x - Fraction(p, q)) < best]
        found += closer
        if closer:
            best = min(abs(x - f) for f in closer)
    return found


# Past this depth a rank has more digits than Python turns into text in good
# time (its conversion is quadratic): such a rank is held to its last 18
# digits and its length instead.
TEXT_DEPTH = 1000000


def rank_matches(text, f, order, unbounded):
    limit = UNBOUNDED_DEPTH if unbounded else DEFAULT_DEPTH
    if f == 0 or peertree.depth(f) <= min(limit, TEXT_DEPTH):
        return text == peertree.rank(f, order, limit)
    if peertree.depth(f) > limit:
        return text == "-"
    index = peertree.cw_index(f)
    if order == "sb":
        index = int("1" + bin(index)[3:][::-1], 2)
    r = index - 1
    return (text.isdigit() and int(text[-18:]) == r % 10**18
            and abs(len(text) - (int(math.log10(r)) + 1)) <= 1)


def difference(f, x):
    d = f - x
    if d == 0:
        return "0"
    with decimal.localcontext() as c:
        c.prec = 200
        return format(decimal.Decimal(d.numerator) / decimal.Decimal(d.denominator), "+.2e")


def random_x(rng):
    kind = rng.randrange(4)
    if kind == 0:
        return "%d/%d" % (rng.randrange(1, 10**6), rng.randrange(1, 10**6))
    if kind == 1:
        digits = "".join(rng.choice("0123456789") for _ in range(rng.randrange(1, 18)))
        point = rng.randrange(len(digits) + 1)
        return (digits[:point] + "." + digits[point:]).strip(".") or "1"
    if kind == 2:
        return "%d.%de%d" % (rng.randrange(10), rng.randrange(10**6), rng.randrange(-4, 4))
    # Near a fraction with small terms, where the runs are long.
    p, q = rng.randrange(1, 50), rng.randrange(1, 50)
    return "%.9f" % (p / q + rng.choice([1, -1]) * 10**-rng.randrange(5, 9))


def run(args, items):
    r = subprocess.run([CWRANK, "--approx", *args], input="\n".join(items) + "\n",
                       capture_output=True, text=True, timeout=120)
    if r.returncode != 0 or r.stderr:
        fail("cwrank %s exited %d: %s" % (args, r.returncode, r.stderr))
    lists = r.stdout.split("\n\n")
    if lists[-1] != "":
        fail("output does not end with an empty line: %r" % r.stdout[-200:])
    return [block.split("\n") for block in lists[:-1]]


def check(items, n, order, unbounded, brute):
    args = ["--max-denominator", str(n), "--tree=" + order] + (["--unbounded"] if unbounded else [])
    lists = run(args, items)
    if len(lists) != len(items):
        fail("%d lists for %d numbers under %s" % (len(lists), len(items), args))
        return
    for item, lines in zip(items, lists):
        x = Fraction(item)
        fields = [line.split(" ") for line in lines]
        got = [Fraction(f[0]) for f in fields]
        if got[-1] != x.limit_denominator(n):
            fail("%s, N %d: last %s, limit_denominator %s" % (item, n, got[-1], x.limit_denominator(n)))
        if brute and got != brute_force(x, n):
            fail("%s, N %d: %s, brute force %s" % (item, n, got, brute_force(x, n)))
        for f, line in zip(fields, lines):
            if (len(f) != 3 or not rank_matches(f[1], Fraction(f[0]), order, unbounded)
                    or f[2] != difference(Fraction(f[0]), x)):
                fail("%s: line %r, expected its rank in %s and difference %s"
                     % (item, line[:200], order, difference(Fraction(f[0]), x)))


def main():
    rng = random.Random(19)
    cases = 0
    for round_ in range(24):
        n = rng.choice([1, 2, 3, 7, 10, 100, 113, 1000, 2500, 4000, rng.randrange(1, 5000)])
        items = [random_x(rng) for _ in range(14)]
        order = "sb" if round_ % 2 else "cw"
        # The brute force for every third round keeps the run short.
        check(items, n, order, unbounded=round_ % 4 == 3, brute=round_ % 3 == 0)
        cases += len(items)
    # Ties: halfway between two whole numbers; a run's middle node as close
    # as where the run began (1/2 for 1/4), or closer (6/13 for 11/24).
    check(["5/2", "1/2", "3/2", "0.5", "7/16", "11/24"], 1, "cw", False, True)
    check(["1/4", "5/6", "7/4", "7/16", "11/24", "13/30", "99/200"], 30, "cw", False, True)
    print("%d random numbers compared" % cases)
    return 1 if failures else 0


sys.exit(main())
