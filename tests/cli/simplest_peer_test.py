#!/usr/bin/python3
"""cwrank --simplest against peers that share none of its code.

For 100,000 random decimals of 1 to 12 places and for random intervals A..B,
in both orders, the line cwrank prints must hold: the interval the item
stands for as Python's decimal and fractions modules read it (a decimal as
people round, from half a unit of its last digit below it to just short of
half a unit above, [lo, hi); A and B exactly, [A, B]); a fraction p/q in it
whose q is the smallest for which a p with lo <= p/q lies in it, and
p = ceil(lo*q); and
the fraction's rank in the tree, found here by walking up it. The smallest q
is found by the brute-force scan over q wherever it is small, and for every
item proved by Fraction.limit_denominator: the fraction with a denominator
below q closest to the interval's midpoint lies outside it, so every such
fraction does. A table of decimals that end in 5, whose ends are simple
fractions often, goes through the brute force whole, and a few worked values
must give the fraction people expect.

Usage: simplest_peer_test.py CWRANK
"""
import decimal
import random
import subprocess
import sys
from fractions import Fraction

import peertree

CWRANK = sys.argv[1]
DEFAULT_DEPTH = 62
SCAN = 3000  # the brute force scans denominators up to here
failures = []


def fail(what):
    if len(failures) < 20:
        print("FAIL:", what, file=sys.stderr)
    failures.append(what)


def typed_interval(item):
    """Every number that rounds to a decimal as typed, a half up: [lo, hi),
    open; A..B read exactly, closed; a fraction as itself."""
    if ".." in item:
        a, b = item.split("..")
        return Fraction(a.strip()), Fraction(b.strip()), False
    if "/" in item:
        return Fraction(item), Fraction(item), False
    exponent = decimal.Decimal(item).as_tuple().exponent
    half = Fraction(10) ** exponent / 2
    return Fraction(item) - half, Fraction(item) + half, True


def inside(f, lo, hi, open_high):
    return lo <= f < hi if open_high else lo <= f <= hi


def ceil_div(a, b):
    return -(-a // b)


def brute_force(lo, hi, open_high):
    """The smallest q with ceil(lo*q) <= floor(hi*q) (for [lo, hi), below
    hi*q), by scanning q with the remainders carried from one q to the next;
    None past SCAN."""
    a, b, c, d = lo.numerator, lo.denominator, hi.numerator, hi.denominator
    low_step, low_rest_step = divmod(a, b)
    high_step, high_rest_step = divmod(c, d)
    low = low_rest = high = high_rest = 0
    for q in range(1, SCAN + 1):
        low += low_step
        low_rest += low_rest_step
        if low_rest >= b:
            low_rest -= b
            low += 1
        high += high_step
        high_rest += high_rest_step
        if high_rest >= d:
            high_rest -= d
            high += 1
        if low + (low_rest != 0) <= high - (open_high and high_rest == 0):
            return Fraction(low + (low_rest != 0), q)
    return None


def smallest_denominator(f, lo, hi, open_high):
    """Whether f's denominator is the smallest of any fraction in the
    interval: the closest fraction to the midpoint with a smaller
    denominator lies outside, and then so does every fraction with a smaller
    one (but for lo itself, where the closest is hi, as far away)."""
    q = f.denominator
    if q == 1:
        return True
    closest = ((lo + hi) / 2).limit_denominator(q - 1)
    return not inside(closest, lo, hi, open_high) and lo.denominator >= q


def rank(f, order):
    return peertree.rank(f, order, DEFAULT_DEPTH)


def random_decimal(rng, places):
    while True:
        whole = str(rng.randrange(1000)) if rng.randrange(2) else "0"
        text = whole + "." + "".join(rng.choice("0123456789") for _ in range(places))
        if Fraction(text) != 0:
            return text


def random_end(rng):
    kind = rng.randrange(3)
    if kind == 0:
        return "%d/%d" % (rng.randrange(1, 3 * 10**4), rng.randrange(1, 10**4))
    if kind == 1:
        return random_decimal(rng, rng.randrange(1, 13))
    return "%d.%de%d" % (rng.randrange(1, 10), rng.randrange(10**6), rng.randrange(-3, 3))


def random_interval(rng):
    a, b = random_end(rng), random_end(rng)
    if rng.randrange(10) == 0:
        b = a
    if Fraction(a) > Fraction(b):
        a, b = b, a
    return a + ".." + b


def check(items, order, scan):
    r = subprocess.run([CWRANK, "--simplest", "--tree=" + order], input="\n".join(items) + "\n",
                       capture_output=True, text=True, timeout=300)
    if r.returncode != 0 or r.stderr:
        fail("cwrank --simplest --tree=%s exited %d: %s" % (order, r.returncode, r.stderr[:500]))
    lines = r.stdout.split("\n")
    if len(lines) != len(items) + 1 or lines[-1] != "":
        fail("%d lines for %d items" % (len(lines) - 1, len(items)))
        return 0
    scanned = 0
    for item, line in zip(items, lines):
        lo, hi, open_high = typed_interval(item)
        fields = line.split(" ")
        if len(fields) != 3:
            fail("%s: line %r" % (item, line))
            continue
        f = Fraction(fields[0])
        want_interval = "%d/%d..%d/%d" % (lo.numerator, lo.denominator, hi.numerator, hi.denominator)
        if fields[2] != want_interval:
            fail("%s: interval %s, Python reads %s" % (item, fields[2], want_interval))
        if not inside(f, lo, hi, open_high):
            fail("%s: %s lies outside [%s, %s%s" % (item, f, lo, hi, ")" if open_high else "]"))
        if not smallest_denominator(f, lo, hi, open_high):
            fail("%s: %s, but %s has a smaller denominator" % (item, f, ((lo + hi) / 2).limit_denominator(
                f.denominator - 1)))
        if f.numerator != ceil_div(lo.numerator * f.denominator, lo.denominator):
            fail("%s: %s is not the smallest numerator over %d" % (item, f, f.denominator))
        if scan and f.denominator <= SCAN:
            scanned += 1
            if brute_force(lo, hi, open_high) != f:
                fail("%s: %s, brute force %s" % (item, f, brute_force(lo, hi, open_high)))
        if fields[1] != rank(f, order):
            fail("%s: rank %s of %s in %s, walking up gives %s" % (item, fields[1], f, order, rank(f, order)))
    return scanned


def check_expected():
    """What a person who typed the number means; 0.2 is not 1/4, which
    rounds to 0.3 as people round."""
    expected = {"0.2": "1/5", "0.02": "1/41", "0.25": "1/4", "2.5": "5/2", "0.5": "1/2", "3": "3/1",
                "0.1667": "1/6", "3.14159": "355/113", "71.47058824": "1215/17", "0.1": "1/7",
                "0.15": "2/13", "1.5e-3": "1/646", "0.1..0.2": "1/5", "1/5..1/4": "1/4"}
    r = subprocess.run([CWRANK, "--simplest", *expected], capture_output=True, text=True, timeout=60)
    got = [line.split(" ")[0] for line in r.stdout.splitlines()]
    if got != list(expected.values()):
        fail("the worked values: %s, not %s" % (got, list(expected.values())))


def main():
    rng = random.Random(36)
    decimals = [random_decimal(rng, 1 + i % 12) for i in range(100000)]
    intervals = [random_interval(rng) for _ in range(20000)]
    worked = ["0.1667", "0.17", "0.3333", "3.14159", "3.1416", "2.718", "1.414", "0.618", "0.1", "0.125",
              "71.47058824"]
    # Every decimal of one to three places below 10 that ends in 5, and
    # those numbers' neighbours a unit below, whose interval ends at them.
    fives = ["%d.%0*d" % (k // 10**places, places, k % 10**places)
             for places in (1, 2, 3) for k in range(5, 10 * 10**places, 10)]
    belows = ["%d.%0*d" % (k // 10**places, places, k % 10**places)
              for places in (1, 2, 3) for k in range(4, 10 * 10**places, 10)]
    scanned = 0
    for order in ("cw", "sb"):  # the order changes only the rank: one brute force is enough
        scanned += check(decimals + intervals + worked + fives + belows, order, scan=order == "cw")
    check_expected()
    print("%d decimals, %d that end in 5 or 4 and %d intervals in both orders, %d of them also by the "
          "brute-force scan" % (len(decimals), len(fives) + len(belows), len(intervals), scanned))
    return 1 if failures else 0


sys.exit(main())
