#!/usr/bin/python3
"""cwrank --simplest against peers that share none of its code.

For 100,000 random decimals of 1 to 12 places and for random intervals A..B,
in both orders, the line cwrank prints must hold: the interval the item
stands for as Python's decimal and fractions modules read it (half a unit of
the last digit either side, or A and B exactly); a fraction p/q in it whose q
is the smallest for which ceil(lo*q) <= floor(hi*q), and p = ceil(lo*q); and
the fraction's rank in the tree, found here by walking up it. The smallest q
is found by the brute-force scan over q wherever it is small, and for every
item proved by Fraction.limit_denominator: the fraction with a denominator
below q closest to the interval's midpoint lies outside it, so every such
fraction does.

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
    """Every number that rounds to a decimal as typed; A..B read exactly; a
    fraction as itself."""
    if ".." in item:
        a, b = item.split("..")
        return Fraction(a.strip()), Fraction(b.strip())
    if "/" in item:
        return Fraction(item), Fraction(item)
    exponent = decimal.Decimal(item).as_tuple().exponent
    half = Fraction(10) ** exponent / 2
    return Fraction(item) - half, Fraction(item) + half


def ceil_div(a, b):
    return -(-a // b)


def brute_force(lo, hi):
    """The smallest q with ceil(lo*q) <= floor(hi*q), by scanning q with the
    remainders carried from one q to the next; None past SCAN."""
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
        if low + (low_rest != 0) <= high:
            return Fraction(low + (low_rest != 0), q)
    return None


def smallest_denominator(f, lo, hi):
    """Whether f's denominator is the smallest of any fraction in [lo, hi]:
    the closest fraction to the midpoint with a smaller denominator lies
    outside, and then so does every fraction with a smaller one."""
    q = f.denominator
    if q == 1:
        return True
    closest = ((lo + hi) / 2).limit_denominator(q - 1)
    return not lo <= closest <= hi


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
        lo, hi = typed_interval(item)
        fields = line.split(" ")
        if len(fields) != 3:
            fail("%s: line %r" % (item, line))
            continue
        f = Fraction(fields[0])
        want_interval = "%d/%d..%d/%d" % (lo.numerator, lo.denominator, hi.numerator, hi.denominator)
        if fields[2] != want_interval:
            fail("%s: interval %s, Python reads %s" % (item, fields[2], want_interval))
        if not lo <= f <= hi:
            fail("%s: %s lies outside [%s, %s]" % (item, f, lo, hi))
        if not smallest_denominator(f, lo, hi):
            fail("%s: %s, but %s has a smaller denominator" % (item, f, ((lo + hi) / 2).limit_denominator(
                f.denominator - 1)))
        if f.numerator != ceil_div(lo.numerator * f.denominator, lo.denominator):
            fail("%s: %s is not the smallest numerator over %d" % (item, f, f.denominator))
        if scan and f.denominator <= SCAN:
            scanned += 1
            if brute_force(lo, hi) != f:
                fail("%s: %s, brute force %s" % (item, f, brute_force(lo, hi)))
        if fields[1] != rank(f, order):
            fail("%s: rank %s of %s in %s, walking up gives %s" % (item, fields[1], f, order, rank(f, order)))
    return scanned


def main():
    rng = random.Random(36)
    decimals = [random_decimal(rng, 1 + i % 12) for i in range(100000)]
    intervals = [random_interval(rng) for _ in range(20000)]
    worked = ["0.1667", "0.17", "0.3333", "3.14159", "3.1416", "2.718", "1.414", "0.618", "0.1", "0.125",
              "71.47058824"]
    scanned = 0
    for order in ("cw", "sb"):  # the order changes only the rank: one brute force is enough
        scanned += check(decimals + intervals + worked, order, scan=order == "cw")
    print("%d decimals and %d intervals in both orders, %d of them also by the brute-force scan"
          % (len(decimals), len(intervals), scanned))
    return 1 if failures else 0


sys.exit(main())
