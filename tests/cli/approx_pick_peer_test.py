#!/usr/bin/python3
"""cwrank --approx --last, --convergents and --no-rank against Python.

--last must give Fraction(X).limit_denominator(N) for 10,000 random numbers
and bounds (X itself without a bound), with its rank found by walking up the
tree and its difference rounded by Python's decimal module; --convergents
the convergents of X's continued fraction taken by Python, up to N;
--no-rank the same lines as without it, less the rank; with --json the
same rows. Numbers of hundreds of digits as well, with --unbounded.

Usage: approx_pick_peer_test.py CWRANK
"""
import decimal
import json
import random
import subprocess
import sys
from fractions import Fraction

import peertree

CWRANK = sys.argv[1]
sys.set_int_max_str_digits(0)
DEFAULT_DEPTH = 62
UNBOUNDED_DEPTH = 1000000
failures = []


def fail(what):
    if len(failures) < 20:
        print("FAIL:", what, file=sys.stderr)
    failures.append(what)


def difference(f, x):
    """f - x to three digits, as Python's decimal rounds it."""
    d = f - x
    if d == 0:
        return "0"
    with decimal.localcontext() as c:
        c.prec = 200
        return format(decimal.Decimal(d.numerator) / decimal.Decimal(d.denominator), "+.2e")


def random_x(rng):
    """A fraction, a decimal of up to 40 digits, a number with an exponent,
    or one very near a fraction with small terms."""
    kind = rng.randrange(4)
    if kind == 0:
        return "%d/%d" % (rng.randrange(1, 10**6), rng.randrange(1, 10**6))
    if kind == 1:
        digits = "".join(rng.choice("0123456789") for _ in range(rng.randrange(1, 40)))
        point = rng.randrange(len(digits) + 1)
        text = (digits[:point] + "." + digits[point:]).strip(".")
        return text if text and Fraction(text) else "1"
    if kind == 2:
        return "%d.%de%d" % (rng.randrange(1, 10), rng.randrange(10**6), rng.randrange(-4, 4))
    p, q = rng.randrange(1, 50), rng.randrange(1, 50)
    return "%.9f" % (p / q + rng.choice([1, -1]) * 10**-rng.randrange(5, 9))


def lists(args, items):
    r = subprocess.run([CWRANK, "--approx", *args], input="\n".join(items) + "\n",
                       capture_output=True, text=True, timeout=300)
    if r.returncode != 0 or r.stderr:
        fail("cwrank --approx %s exited %d: %s" % (args, r.returncode, r.stderr[:300]))
    blocks = r.stdout.split("\n\n")
    if blocks[-1] != "" or len(blocks) != len(items) + 1:
        fail("cwrank --approx %s: %d lists for %d numbers" % (args, len(blocks) - 1, len(items)))
        return [[] for _ in items]
    return [block.split("\n") for block in blocks[:-1]]


def convergents(x, n=None):
    """[a0; a1, ...] by Python's divmod, and p_k/q_k from it."""
    p0, q0, p1, q1 = 0, 1, 1, 0
    num, den, found = x.numerator, x.denominator, []
    while den:
        a, rest = divmod(num, den)
        p0, q0, p1, q1 = p1, q1, a * p1 + p0, a * q1 + q0
        if n is not None and q1 > n:
            break
        found.append(Fraction(p1, q1))
        num, den = den, rest
    return found


def rank(f, order, unbounded):
    return peertree.rank(f, order, UNBOUNDED_DEPTH if unbounded else DEFAULT_DEPTH)


def line_for(f, x, order, unbounded, withrank=True):
    fields = ["%d/%d" % (f.numerator, f.denominator)]
    if withrank:
        fields.append(rank(f, order, unbounded))
    fields.append(difference(f, x))
    return " ".join(fields)


def check_last(rng):
    compared = 0
    for round_ in range(100):
        n = rng.choice([1, 2, 7, 10, 113, 1000, 10**6, 10**12, rng.randrange(1, 10**rng.randrange(1, 30))])
        order = "sb" if round_ % 2 else "cw"
        items = [random_x(rng) for _ in range(100)]
        got = lists(["--last", "--max-denominator", str(n), "--tree=" + order], items)
        for item, lines in zip(items, got):
            x = Fraction(item)
            want = [line_for(x.limit_denominator(n), x, order, False)]
            if lines != want:
                fail("%s --last, N %d: %r, limit_denominator gives %r" % (item, n, lines, want))
            compared += 1
    # Ties, where limit_denominator takes the convergent: halfway between
    # two whole numbers, and between a convergent and the fraction past it.
    ties = ["1/2", "3/2", "5/2", "1/4", "3/4", "1/6", "5/6", "7/10", "11/24", "5/12"]
    for n in (1, 2, 3, 4, 5):
        for item, lines in zip(ties, lists(["--last", "--max-denominator", str(n)], ties)):
            x = Fraction(item)
            if lines != [line_for(x.limit_denominator(n), x, "cw", False)]:
                fail("%s --last, N %d: %r, limit_denominator gives %s" % (item, n, lines, x.limit_denominator(n)))
    items = [random_x(rng) for _ in range(200)]
    for item, lines in zip(items, lists(["--last"], items)):
        x = Fraction(item)
        if lines != [line_for(x, x, "cw", False)]:
            fail("%s --last without a bound: %r, not X itself" % (item, lines))
    return compared


def long_number(rng, digits):
    return "0." + "".join(rng.choice("0123456789") for _ in range(digits))


def check_long(rng):
    """Hundreds of digits, with bounds far below and near the denominator."""
    for digits in (300, 900):
        items = [long_number(rng, digits) for _ in range(5)]
        for n in (10**5, 10**(digits // 2), 10**(digits - 3)):
            got = lists(["--unbounded", "--last", "--max-denominator", str(n)], items)
            for item, lines in zip(items, got):
                x = Fraction(item)
                if lines != [line_for(x.limit_denominator(n), x, "cw", True)]:
                    fail("%d digits --last, N 10^%d: %.200r" % (digits, len(str(n)) - 1, lines))
            got = lists(["--unbounded", "--convergents", "--no-rank", "--max-denominator", str(n)], items)
            for item, lines in zip(items, got):
                x = Fraction(item)
                if lines != [line_for(f, x, "cw", True, False) for f in convergents(x, n)]:
                    fail("%d digits --convergents, N 10^%d" % (digits, len(str(n)) - 1))


def check_convergents(rng):
    items = [random_x(rng) for _ in range(400)] + ["0.6", "355/113", "1/3", "7", "3.14159"]
    for args, n in ((["--tree=cw"], None), (["--tree=sb", "--max-denominator", "100"], 100),
                    (["--max-denominator", "1"], 1)):
        order = "sb" if "--tree=sb" in args else "cw"
        for item, lines in zip(items, lists(["--convergents", *args], items)):
            x = Fraction(item)
            want = [line_for(f, x, order, False) for f in convergents(x, n)]
            if lines != want:
                fail("%s --convergents %s: %r, Python's %r" % (item, args, lines, want))


def check_no_rank(rng):
    # A full list runs to X's largest term over 2 lines: bounded here.
    items = [random_x(rng) for _ in range(200)]
    for args in (["--max-denominator", "100000"], ["--info", "--max-denominator", "1000"],
                 ["--unbounded", "--tree=sb", "--max-denominator", "10000"]):
        full = lists(args, items)
        bare = lists(["--no-rank", *args], items)
        for item, with_rank, without in zip(items, full, bare):
            want = [" ".join(line.split(" ")[:1] + line.split(" ")[2:]) for line in with_rank]
            if without != want:
                fail("%s --no-rank %s: %r, not %r" % (item, args, without[:3], want[:3]))


def check_json(rng):
    items = [random_x(rng) for _ in range(100)]
    for extra in (["--last", "--max-denominator", "1000"], ["--convergents"],
                  ["--no-rank", "--max-denominator", "100000"]):
        r = subprocess.run([CWRANK, "--approx", "--json", *extra], input="\n".join(items) + "\n",
                           capture_output=True, text=True, timeout=120)
        text = lists(extra, items)
        for item, line, rows in zip(items, r.stdout.splitlines(), text):
            got = json.loads(line)["approximations"]
            want = []
            x = Fraction(item)
            for row in rows:
                fields = row.split(" ")
                f = Fraction(fields[0])
                # The difference exact as a fraction, and the double nearest it.
                exact = f - x
                entry = {"numerator": f.numerator, "denominator": f.denominator, "difference": float(exact),
                         "exact_difference": {"numerator": exact.numerator, "denominator": exact.denominator}}
                if "--no-rank" not in extra and fields[1] != "-":
                    entry["rank"] = int(fields[1])
                want.append(entry)
            if got != want:
                fail("%s --json %s: %r, the text gives %r" % (item, extra, got[:2], want[:2]))


def main():
    rng = random.Random(42)
    compared = check_last(rng)
    check_long(rng)
    check_convergents(rng)
    check_no_rank(rng)
    check_json(rng)
    if failures:
        print("%d failures" % len(failures), file=sys.stderr)
        return 1
    print("--last against limit_denominator for %d numbers and bounds; --convergents, --no-rank and --json"
          % compared)
    return 0


sys.exit(main())
