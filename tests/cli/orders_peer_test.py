#!/usr/bin/python3
"""cwrank's seven orders against Math::PlanePath::RationalsTree.

In every order (cwrank's --tree values, the library's tree types): the
fractions of ranks 0 to 2^16 and back; random ranks at every depth to 62
and their fractions back; --info's parent and children against the
library's tree_n_parent and tree_n_children; and with --unbounded random
ranks at depths 100 to 10,000. A rank is the library's N less one, but in
the L tree, which starts at N = 0 with 0/1, the N itself.

Usage: orders_peer_test.py CWRANK PEER.pl
"""
import random
import re
import subprocess
import sys

CWRANK, PEER = sys.argv[1], sys.argv[2]
sys.set_int_max_str_digits(0)
TREES = {"sb": "SB", "cw": "CW", "ayt": "AYT", "hcs": "HCS", "bird": "Bird", "drib": "Drib", "l": "L"}
failures = []


def fail(what):
    if len(failures) < 20:
        print("FAIL:", what, file=sys.stderr)
    failures.append(what)


def cwrank(args, items):
    r = subprocess.run([CWRANK, *args], input="".join(i + "\n" for i in items),
                       capture_output=True, text=True, timeout=600)
    if r.returncode != 0 or r.stderr:
        fail("cwrank %s exited %d: %s" % (args, r.returncode, r.stderr[:300]))
    lines = r.stdout.split("\n")[:-1]
    if len(lines) != len(items):
        fail("cwrank %s: %d lines for %d items" % (args, len(lines), len(items)))
    return lines


def peer(requests):
    r = subprocess.run(["perl", PEER], input="".join(q + "\n" for q in requests),
                       capture_output=True, text=True, timeout=1200, check=True)
    return r.stdout.split("\n")[:-1]


def offset(key):
    return 0 if key == "l" else 1


def compare(key, args, ranks):
    """Ranks to fractions and back, against the library's N to X/Y."""
    tree = TREES[key]
    got = cwrank(["--tree=" + key, *args], [str(r) for r in ranks])
    want = peer(["n %s %d" % (tree, r + offset(key)) for r in ranks])
    for r, g, w in zip(ranks, got, want):
        if g != w:
            fail("%s rank %d: cwrank %s, library %s" % (key, r, g, w))
    back = cwrank(["--tree=" + key, *args], got)
    for r, b in zip(ranks, back):
        if b != str(r):
            fail("%s: the fraction of rank %d gives rank %s" % (key, r, b))
    return got


def check_all(key):
    ranks = list(range(2**16 + 1))
    r = subprocess.run([CWRANK, "--tree=" + key, "--range", "0..%d" % 2**16],
                       capture_output=True, text=True, timeout=600)
    got = r.stdout.split("\n")[:-1]
    want = peer(["n %s %d" % (TREES[key], n + offset(key)) for n in ranks])
    if got != want:
        bad = next(i for i, (g, w) in enumerate(zip(got, want)) if g != w) if len(got) == len(want) else -1
        fail("%s --range 0..2^16: first difference at rank %d (%d lines)" % (key, bad, len(got)))
    back = cwrank(["--tree=" + key], want)
    if back != [str(n) for n in ranks]:
        fail("%s: the fractions of ranks 0 to 2^16 do not give their ranks back" % key)
    ns = peer(["f %s %s" % (TREES[key], f.replace("/", " ")) for f in want])
    if ns != [str(n + offset(key)) for n in ranks]:
        fail("%s: the library's N of cwrank's fractions" % key)


def deepranks(rng, depths, count):
    ranks = []
    for depth in depths:
        first = 2**depth - 1
        ranks += [first, 2 * first] + [first + rng.randrange(first + 1) for _ in range(count)]
    return ranks


INFO = re.compile(r"fraction ([^,]+), rank ([^,]+), depth (\d+), parent ([^,]+), left child ([^,]+), right child ([^,]+),")


def check_info(key, ranks, args=()):
    tree = TREES[key]
    lines = cwrank(["--tree=" + key, "--info", *args], [str(r) for r in ranks])
    parents = peer(["p %s %d" % (tree, r + offset(key)) for r in ranks])
    children = peer(["c %s %d" % (tree, r + offset(key)) for r in ranks])
    for r, line, p, c in zip(ranks, lines, parents, children):
        m = INFO.match(line)
        if not m:
            fail("%s --info of %d: %r" % (key, r, line))
            continue
        if m.group(4) != p or "%s %s" % (m.group(5), m.group(6)) != c:
            fail("%s rank %d: parent %s, children %s %s; library %s, %s"
                 % (key, r, m.group(4), m.group(5), m.group(6), p, c))


def main():
    rng = random.Random(41)
    for key in TREES:
        check_all(key)
        compare(key, [], deepranks(rng, range(63), 12))
        info = list(range(300)) + deepranks(rng, range(61), 3)
        check_info(key, info)
        compare(key, ["--unbounded"], deepranks(rng, [100, 1000, 10000], 1))
        check_info(key, deepranks(rng, [100, 1000], 1), ["--unbounded"])
    if failures:
        print("%d failures" % len(failures), file=sys.stderr)
        return 1
    print("seven orders agree with the library")
    return 0


sys.exit(main())
