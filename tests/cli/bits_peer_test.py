#!/usr/bin/python3
"""cwrank --bits against Python's own binary.

For random ranks at every depth from 0 to 62, in both orders, the bits
cwrank writes after a rank's fraction and after a fraction's rank must be
bin(rank + 1); for nodes far deeper, with --unbounded, the bits must be
bin(rank + 1) of the rank --unbounded gives, and "1" and then the path of
--info with L as 0 and R as 1.

Usage: bits_peer_test.py CWRANK
"""
import random
import subprocess
import sys

CWRANK = sys.argv[1]
sys.set_int_max_str_digits(0)  # ranks of --unbounded run to 301030 digits
failures = []


def fail(what):
    if len(failures) < 20:
        print("FAIL:", what, file=sys.stderr)
    failures.append(what)


def run(args, items):
    r = subprocess.run([CWRANK, "--bits", *args], input="\n".join(items) + "\n",
                       capture_output=True, text=True, timeout=300)
    if r.returncode != 0 or r.stderr:
        fail("cwrank --bits %s exited %d: %s" % (args, r.returncode, r.stderr[:500]))
    lines = r.stdout.split("\n")
    if len(lines) != len(items) + 1 or lines[-1] != "":
        fail("%d lines for %d items under %s" % (len(lines) - 1, len(items), args))
        return []
    return lines[:-1]


def check_depths(rng, order):
    ranks = []
    for depth in range(63):
        first = 2**depth - 1
        ranks += [first, 2 * first] + [first + rng.randrange(first + 1) for _ in range(40)]
    lines = run(["--tree=" + order], [str(r) for r in ranks])
    fractions = []
    for r, line in zip(ranks, lines):
        fraction, bits = line.split(" ")
        fractions.append(fraction)
        if bits != bin(r + 1)[2:]:
            fail("rank %d in %s: bits %s, bin(rank + 1) %s" % (r, order, bits, bin(r + 1)[2:]))
    for r, line in zip(ranks, run(["--tree=" + order], fractions)):
        if line != "%d %s" % (r, bin(r + 1)[2:]):
            fail("the fraction of rank %d in %s: %r" % (r, order, line))
    return len(ranks)


def check_ranges(rng, order):
    """--range --bits, whose fractions come each from the one before, line
    for line as the same ranks given as items: across the ends of rows, at
    random places, up to the window's highest rank, and past it with
    --unbounded."""
    highest = 2**63 - 2
    spans = [(0, 20)] + [(2**d - 3, 2**d + 2) for d in range(2, 63)]
    spans += [(r, r + 5) for r in (rng.randrange(highest - 5) for _ in range(20))] + [(highest - 5, highest)]
    checked = 0
    for args, first, last in [([], a, b) for a, b in spans] + [(["--unbounded"], highest - 3, highest + 3)]:
        args = args + ["--tree=" + order]
        r = subprocess.run([CWRANK, "--bits", *args, "--range", "%d..%d" % (first, last)],
                           capture_output=True, text=True, timeout=300)
        ranks = [str(rank) for rank in range(first, last + 1)]
        if r.returncode != 0 or r.stdout.split("\n")[:-1] != run(args, ranks):
            fail("--range %d..%d %s: not as the ranks given as items" % (first, last, " ".join(args)))
        checked += len(ranks)
    return checked


def from_terms(terms):
    """The fraction of the continued fraction [a0; a1, ...] as p/q."""
    p, q = terms[-1], 1
    for term in reversed(terms[:-1]):
        p, q = term * p + q, p
    return "%d/%d" % (p, q)


def check_deep(rng, order):
    """Ranks of up to 300,000 bits (items up to --unbounded's length), and
    fractions to the deepest row it has, a million levels down."""
    ranks = [rng.getrandbits(k) | 1 << (k - 1) for k in (63, 64, 65, 100, 1000, 10000, 100000, 300000)]
    args = ["--unbounded", "--tree=" + order]
    fractions = []
    for r, line in zip(ranks, run(args, [str(r) for r in ranks])):
        fraction, bits = line.split(" ")
        fractions.append(fraction)
        if bits != bin(r + 1)[2:]:
            fail("rank of %d bits in %s: the bits are not bin(rank + 1)" % (r.bit_length(), order))
    fractions = [f for f in fractions if len(f) <= 42000000]  # an item --unbounded reads
    fractions += [from_terms(t) for t in ([1000001], [0, 1000001], [300000, 400000, 300001], [2, 999999])]
    for fraction, described in zip(fractions, run(args + ["--info"], fractions)):
        fields = dict(field.split(" ", 1) for field in described.split(", ") if " " in field)
        path = fields.get("path", "").replace("-", "")
        bits, index = fields.get("bits", ""), int(fields.get("rank", "-1")) + 1
        if bits != bin(index)[2:] or bits != "1" + path.replace("L", "0").replace("R", "1"):
            fail("%s... in %s: --info's bits are not bin(rank + 1), or not 1 and then the path"
                 % (fraction[:20], order))
    return len(ranks) + len(fractions)


def main():
    rng = random.Random(62)
    shallow = deep = ranged = 0
    for order in ("cw", "sb"):
        shallow += check_depths(rng, order)
        deep += check_deep(rng, order)
        ranged += check_ranges(rng, order)
    print("%d ranks to depth 62, %d deep nodes and %d ranks of ranges, in both orders" % (shallow, deep, ranged))
    return 1 if failures else 0


sys.exit(main())
