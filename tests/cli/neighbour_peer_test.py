#!/usr/bin/python3
"""cwrank --next and --prev against rank + 1 and rank - 1.

For random ranks at every depth from 0 to 62 (each row's first and last
among them) and their fractions, in both orders, the fraction --next gives
must have rank r + 1 and the one --prev gives rank r - 1, as a walk up the
tree on Python's fractions finds them; the same with --unbounded at depths
up to a few thousand and 10^5, and at the limit; the same fraction with --json and
--info; refused before 1/1 and after the deepest row's last node.

Usage: neighbour_peer_test.py CWRANK
"""
import json
import random
import subprocess
import sys
from fractions import Fraction

import peertree

CWRANK = sys.argv[1]
sys.set_int_max_str_digits(0)
LIMIT = 100000000  # --unbounded's depth
failures = []


def fail(what):
    if len(failures) < 20:
        print("FAIL:", what, file=sys.stderr)
    failures.append(what)


def run(args, items):
    r = subprocess.run([CWRANK, *args], input="\n".join(items) + "\n", capture_output=True, text=True, timeout=300)
    lines = r.stdout.split("\n")
    if len(lines) != len(items) + 1:
        fail("cwrank %s: %d lines for %d items" % (args, len(lines) - 1, len(items)))
        return [""] * len(items), r
    return lines[:-1], r


def ranks_at(rng, depths, each):
    ranks = []
    for depth in depths:
        first = 2**depth - 1
        ranks += [first, 2 * first] + [first + rng.randrange(first + 1) for _ in range(each)]
    return ranks


def check(ranks, order, unbounded, limit):
    args = ["--tree=" + order] + (["--unbounded"] if unbounded else [])
    fractions, _ = run(args, [str(r) for r in ranks])
    for step, name in ((1, "--next"), (-1, "--prev")):
        wanted = [(r, r + step) for r in ranks if 0 <= r + step and peertree.depth_of_rank(r + step) <= limit]
        items = [str(r) for r, _ in wanted]
        for kind, inputs in (("rank", items), ("fraction", [fractions[ranks.index(r)] for r, _ in wanted])):
            lines, r = run([name, *args], inputs)
            if r.returncode != 0 or r.stderr:
                fail("cwrank %s %s on %ss: status %d, %s" % (name, args, kind, r.returncode, r.stderr[:300]))
            for (rank, want), item, line in zip(wanted, inputs, lines):
                got = peertree.rank(Fraction(line), order, limit) if "/" in line else line
                if got != str(want):
                    fail("%s %s of %s %s (rank %d): %.80s has rank %s, not %d"
                         % (name, args, kind, item[:40], rank, line, got, want))


def check_edges():
    cases = [
        (["--prev", "0"], "ongeldige rangorde: 1/1 is the first"),
        (["--prev", "1/1"], "ongeldige rangorde: 1/1 is the first"),
        (["--prev", "--unbounded", "1/1"], "ongeldige rangorde: 1/1 is the first"),
        (["--next", "63/1"], "te hoge rangorde: no fraction after it within the limit 62 of the default mode "
                             "(--unbounded has no such limit)"),
        (["--next", "9223372036854775806"], "te hoge rangorde"),
        (["--next", "--unbounded", "%d/1" % (LIMIT + 1)], "te hoge rangorde: no fraction after it within the "
                                                             "limit %d of --unbounded" % LIMIT),
    ]
    for args, message in cases:
        r = subprocess.run([CWRANK, *args], capture_output=True, text=True, timeout=60)
        if r.returncode != 1 or r.stdout != "\n" or message not in r.stderr:
            fail("cwrank %s: status %d, %r, %r" % (args, r.returncode, r.stdout, r.stderr))
    for args, want in ((["--next", "--unbounded", "63/1"], "1/64"), (["--prev", "--unbounded", "1/64"], "63/1"),
                       (["--next", "--unbounded", "%d/1" % LIMIT], "1/%d" % (LIMIT + 1))):
        r = subprocess.run([CWRANK, *args], capture_output=True, text=True, timeout=60)
        if r.stdout != want + "\n":
            fail("cwrank %s: %r, not %s" % (args, r.stdout[:100], want))


def check_forms(rng):
    ranks = [str(r) for r in ranks_at(rng, range(0, 63, 5), 3)]
    for name in ("--next", "--prev"):
        ranks_ok = [r for r in ranks if name == "--next" or r != "0"]
        text, _ = run([name], ranks_ok)
        lines, _ = run([name, "--json"], ranks_ok)
        info, _ = run([name, "--info"], ranks_ok)
        for item, t, j, i in zip(ranks_ok, text, lines, info):
            o = json.loads(j)
            if "%s/%s" % (o.get("numerator"), o.get("denominator")) != t or o.get("read_as") != "rank":
                fail("%s --json %s: %s, the text gives %s" % (name, item, j, t))
            if not i.startswith("fraction %s, " % t):
                fail("%s --info %s: %.80s, the text gives %s" % (name, item, i, t))


def main():
    rng = random.Random(55)
    for order in ("cw", "sb"):
        check(ranks_at(rng, range(63), 30), order, False, 62)
        check(ranks_at(rng, list(range(63, 3000, 97)), 2), order, True, LIMIT)
        # A rank of the deepest rows is longer than an item may be; the
        # limit itself is among the edges.
        check(ranks_at(rng, [10**5], 1), order, True, LIMIT)
    check_edges()
    check_forms(rng)
    if failures:
        print("%d failures" % len(failures), file=sys.stderr)
        return 1
    print("--next and --prev against rank + 1 and rank - 1 at every depth, both orders")
    return 0


sys.exit(main())
