#!/usr/bin/python3
"""cwrank --farey N against a brute force on Python's fractions.

For every N from 1 to 300, F_N is built here by sorting every Fraction(p, q)
with 0 <= p <= q <= N in lowest terms, and cwrank must give, as a user meets
it: --count its length; --range 0..last every term in order (the next-term
rule); each term read as an item its index in the list; each index read as
an item its term; with --info --json each term's neighbours in the list
(bc - ad = 1) and the mediant of each pair with the N at which it first
appears, found here, to N = 60, as the first N' whose F_N' has a term between
the two;
and refusals, with their reasons, for the first non-terms: above 1, a
denominator above N, a common factor, a rank past the last.

Usage: farey_peer_test.py CWRANK [TOP [FIRST]]  (N from FIRST, 1, to TOP, 300)
"""
import json
import subprocess
import sys
from fractions import Fraction
from math import gcd

CWRANK = sys.argv[1]
TOP = int(sys.argv[2]) if len(sys.argv) > 2 else 300
FIRST = int(sys.argv[3]) if len(sys.argv) > 3 else 1  # the orders below are built, not checked
failures = []


def fail(what):
    if len(failures) < 20:
        print("FAIL:", what[:400], file=sys.stderr)
    failures.append(what)


def run(args, data=b""):
    r = subprocess.run([CWRANK] + args, input=data, capture_output=True)
    return r.stdout.decode(), r.stderr.decode(), r.returncode


def text(f):
    return f"{f.numerator}/{f.denominator}"


def brute(n, before):
    """F_n as every p/q with 0 <= p <= q = n in lowest terms sorted in among
    the terms of F_(n-1)."""
    return sorted(before + [Fraction(p, n) for p in range(n + 1) if gcd(p, n) == 1])


def first_between(a, c, q):
    """The first order from q on with a term strictly between a and c, and
    that term, by scanning denominators (the smallest p over q above a), not
    by the mediant rule."""
    while True:
        p = a.numerator * q // a.denominator + 1
        if p * c.denominator < c.numerator * q:
            return q, Fraction(p, q)
        q += 1


def check_order(n, terms):
    last = len(terms) - 1
    out, _, status = run(["--farey", str(n), "--count"])
    if out != f"{len(terms)}\n" or status != 0:
        fail(f"N={n} --count: {out!r}, expected {len(terms)}")
    out, _, _ = run(["--farey", str(n), "--range", f"0..{last}"])
    if out.split() != [text(t) for t in terms]:
        fail(f"N={n} --range 0..{last}: not F_{n}")
    # A middle slice alone: the walk starts at its first term.
    if last >= 4:
        out, _, _ = run(["--farey", str(n), "--range", f"2..{last - 1}"])
        if out.split() != [text(t) for t in terms[2:last]]:
            fail(f"N={n} --range 2..{last - 1}")
    # Every term, then every rank, as lines of one input.
    data = "".join([text(t) + "\n" for t in terms] + [f"{k}\n" for k in range(len(terms))]).encode()
    out, _, _ = run(["--farey", str(n)], data)
    if out.split() != [str(k) for k in range(len(terms))] + [text(t) for t in terms]:
        fail(f"N={n}: ranks of the terms, terms of the ranks")
    # --info --json of every term: neighbours and mediants.
    data = "".join(text(t) + "\n" for t in terms).encode()
    out, _, _ = run(["--farey", str(n), "--info", "--json"], data)
    lines = out.splitlines()
    if len(lines) != len(terms):
        fail(f"N={n} --info --json: {len(lines)} lines")
        return
    for k, line in enumerate(lines):
        got = json.loads(line)
        t = terms[k]
        if (got["numerator"], got["denominator"], got["rank"]) != (t.numerator, t.denominator, k):
            fail(f"N={n} --info {text(t)}: {line}")
        for side, other in (("left", k - 1), ("right", k + 1)):
            neighbour = got.get(f"{side}_neighbour")
            mediant = got.get(f"{side}_mediant")
            if not 0 <= other <= last:
                if neighbour is not None or mediant is not None:
                    fail(f"N={n} {text(t)}: a {side} neighbour past the end: {line}")
                continue
            o = terms[other]
            if (neighbour["numerator"], neighbour["denominator"]) != (o.numerator, o.denominator):
                fail(f"N={n} {text(t)} {side} neighbour: {neighbour}, expected {text(o)}")
            a, c = (o, t) if side == "left" else (t, o)
            if c.numerator * a.denominator - a.numerator * c.denominator != 1:
                fail(f"N={n}: {text(a)} and {text(c)} have bc - ad != 1")
            # The scan, from N + 1 (F_N holds nothing between them), where it
            # is quick; above, the mediant given must lie between them.
            if n <= 60:
                order, between = first_between(a, c, n + 1)
            else:
                order = mediant["denominator"]
                between = Fraction(mediant["numerator"], order)
                if not a < between < c or between.denominator != order:
                    fail(f"N={n}: {between} is no term between {text(a)} and {text(c)}")
            if (mediant["numerator"], mediant["denominator"], mediant["order"]) != (
                    between.numerator, between.denominator, order) or order <= n:
                fail(f"N={n} {text(t)} {side} mediant: {mediant}, expected {text(between)} in F_{order}")


def check_refusals(n, terms):
    """The first non-term of each kind, and a rank past the last, with the
    reason that must come."""
    cases = [(f"{n + 1}/{n}", f"illegale breuk: {n + 1}/{n} is above 1"),
             (f"1/{n + 1}", f"illegale breuk: the denominator {n + 1} is above N = {n}"),
             (str(len(terms)), f"te hoge rangorde: beyond the last rank {len(terms) - 1} of F_{n}")]
    common = next(((p, q) for q in range(2, n + 1) for p in range(1, q) if gcd(p, q) > 1), None)
    if common:
        p, q = common
        cases.append((f"{p}/{q}", f"gemeenschappelijke factor: both terms are divisible by {gcd(p, q)}"))
    out, err, status = run(["--farey", str(n)] + [item for item, _ in cases])
    expected = "".join(f"cwrank: argument {i}: '{item}': {reason}\n" for i, (item, reason) in enumerate(cases, 1))
    if out != "\n" * len(cases) or err != expected or status != 1:
        fail(f"N={n} refusals: {out!r} {err!r} {status}, expected {expected!r}")


terms = []
for n in range(1, TOP + 1):
    terms = brute(n, terms)
    if n >= FIRST:
        check_order(n, terms)
        check_refusals(n, terms)

# N out of range: a usage error that names the number.
for n, reason in (("0", "--farey needs an order N of at least 1, not 0"),
                  ("4398046511105", "--farey order 4398046511105 is above 4398046511104, the largest")):
    out, err, status = run(["--farey", n, "1"])
    if status != 2 or not err.startswith(f"cwrank: {reason}\n"):
        fail(f"--farey {n}: {err!r} {status}")

if failures:
    print(f"{len(failures)} failures", file=sys.stderr)
    sys.exit(1)
print(f"F_{FIRST} to F_{TOP}: every term, rank, neighbour and mediant as the brute force has them")
