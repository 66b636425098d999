#!/usr/bin/python3
"""cwrank's path and bits items against the ranks they name.

A node named by its path from the root (LRL, or a run at a time, R×3 L×2)
or by its index in binary (0b1010) must get, in every order and mode, the
answer its rank gets: the same lines with --info, --bits, --next, --prev and
--unbounded, the same JSON but for read_as. The paths are those --info
writes for the ranks (its path, its bits), over a sweep of every depth to 62
and, with --unbounded, to 10^5; the same paths as runs in every spelling.
Then the round trips with --unbounded at depths 10^3 and 10^5, rank to
fraction to rank and fraction to rank to fraction, the descents --simplest
writes read back as Stern-Brocot paths, and the refusals.

With --limit, the same round trips at --unbounded's deepest level, 10^8,
from a path of three runs: its --info (rank from the index, fraction, path
and bits), its fraction back to that rank, the rank back to the fraction
Python's continued fraction gives, and its bits as an item. Each step there
takes seconds, much more under the sanitizers.

With --sanitized (cwrank built with the sanitizers, where a description
of 10^5 levels takes seconds) the sweep goes to depth 1000; the round
trips still read paths and bits of 10^5 levels.

With --longest, the longest path --unbounded writes, alternating turns:
its text checked against --info at depth 2 * 10^6, then read at depth 10^8
(check_longest_written, check_longest).

Usage: path_peer_test.py CWRANK [--sanitized | --limit ORDER... | --longest ORDER...]
"""
import io
import json
import math
import os
import random
import re
import subprocess
import sys
import tempfile
from fractions import Fraction

import peertree

CWRANK = sys.argv[1]
sys.set_int_max_str_digits(0)
ORDERS = ("cw", "sb", "ayt", "hcs", "bird", "drib", "l")
failures = []


def fail(what):
    if len(failures) < 20:
        print("FAIL:", what, file=sys.stderr)
    failures.append(what)


def run(args, items, timeout=600):
    r = subprocess.run([CWRANK, *args], input="\n".join(items) + "\n", capture_output=True, text=True,
                       timeout=timeout)
    lines = r.stdout.split("\n")
    if len(lines) != len(items) + 1:
        fail("cwrank %s: %d lines for %d items" % (" ".join(args), len(lines) - 1, len(items)))
        return [""] * len(items), r
    return lines[:-1], r


def info_fields(line):
    """--info's path and bits, and its rank."""
    m = re.search(r", rank ([0-9-]+),.*, path (.*?), continued fraction \[.*\](?:, bits (.*))?$", line)
    return m.groups() if m else (None, None, None)


def as_runs(rng, letters, marks="LR"):
    """A path of letters (or bits) spelt a run at a time, each run alone or
    with its count, × or x, apart or together; in bits, whose marks are
    digits, a count ends at a blank."""
    out = ""
    for m in re.finditer(r"(.)\1*", letters):
        mark, count = m.group(1), len(m.group(0))
        sign = rng.choice(["\u00d7", "x"])
        counted = count >= 3 or rng.random() < 0.5
        out += rng.choice(["", " "]) + (mark * count if not counted else "%s%s%d" % (mark, sign, count))
        if counted and marks == "01":
            out += " "
    return out.strip()


def json_answer(line):
    o = json.loads(line)
    return o.get("read_as"), {k: v for k, v in o.items() if k not in ("item", "read_as")}


def same_answers(order, modes, named):
    """Each naming (its kind, the rank it names and its text) answered in
    every mode as that rank is: the ranks and the namings in one run of
    cwrank, line for line."""
    ranks = [str(rank) for _, rank, _ in named]
    for mode in modes:
        args = ["--tree=" + order, *mode]
        lines, _ = run(args, ranks + [item for _, _, item in named])
        for (kind, rank, item), w, g in zip(named, lines, lines[len(named):]):
            if "--json" in mode:
                readas, g = json_answer(g)
                w = json_answer(w)[1]
                w.pop("number"), g.pop("number")
                if readas != kind:
                    fail("%s %s: %r read as %s" % (order, mode, item[:40], readas))
            if g != w:
                fail("%s %s: %r gives %r, rank %d %r" % (order, mode, item[:40], str(g)[:80], rank, str(w)[:80]))
                break


def ranks_at(rng, depths, each):
    ranks = []
    for d in depths:
        first = 2**d - 1
        ranks += [first, 2 * first] + [first + rng.randrange(first + 1) for _ in range(each)]
    return ranks


def check_sweep(rng, order):
    """Paths and bits as --info writes them, to depth 62 and with
    --unbounded deeper; each also spelt in runs."""
    ranks = list(range(1, 64)) + ranks_at(rng, range(1, 63), 3)
    deep = ranks_at(rng, (63, 64, 100, 1000) if "--sanitized" in sys.argv else (63, 64, 100, 1000, 100000), 1)
    named = {}
    for group, args in ((ranks, []), (deep, ["--unbounded"])):
        lines, _ = run(["--tree=" + order, "--info", "--bits", *args], [str(r) for r in group])
        for r, line in zip(group, lines):
            rank, path, bits = info_fields(line)
            if rank != str(r) or not path or not bits:
                fail("%s: no rank, path or bits in --info of rank %d: %r" % (order, r, line[:100]))
            named[r] = (path, bits)
    modes = [[], ["--info"], ["--bits"], ["--json"], ["--json", "--info"], ["--next"], ["--prev"],
             ["--json", "--prev"], ["--unbounded"], ["--unbounded", "--info", "--bits"]]

    def namings(group):
        return [n for r in group for n in (
            ("path", r, named[r][0]), ("bits", r, "0b" + named[r][1]), ("path", r, as_runs(rng, named[r][0])),
            ("bits", r, "0b" + as_runs(rng, named[r][1], "01")))]

    # The root: no path of its own, 0b1 as rank 0.
    same_answers(order, modes, namings(ranks) + [("bits", 0, "0b1"), ("bits", 0, " 0b1 ")])
    same_answers(order, [["--unbounded"], ["--unbounded", "--info", "--bits"], ["--unbounded", "--next"]],
                 namings(deep))
    return len(ranks) + len(deep)


def from_terms(terms):
    p, q = terms[-1], 1
    for term in reversed(terms[:-1]):
        p, q = term * p + q, p
    return Fraction(p, q)


def random_terms(rng, depth):
    """Terms of a continued fraction whose node lies at depth: they sum to
    depth + 1, the last at least 2 (or the only one)."""
    cuts = sorted(rng.sample(range(1, depth), rng.randrange(1, min(depth, 60))))
    terms = [b - a for a, b in zip([0] + cuts, cuts + [depth + 1])]
    if terms[-1] == 1:
        terms[-2:] = [terms[-2] + 1]
    return terms


def check_round_trips(rng, order):
    """--unbounded at depths 10^3 and 10^5: rank to fraction to rank,
    fraction to rank to fraction, and the path and the bits of each rank,
    written by Python, to the same fraction."""
    args = ["--unbounded", "--tree=" + order]
    count = 0
    for depth in (1000, 100000):
        ranks = ranks_at(rng, [depth], 3)
        fractions, _ = run(args, [str(r) for r in ranks])
        back, _ = run(args, fractions)
        for r, f, b in zip(ranks, fractions, back):
            if b != str(r):
                fail("%s depth %d: rank %s... gives %s..., which gives rank %s..." % (order, depth, str(r)[:20],
                                                                                  f[:20], b[:20]))
        for f in fractions[:2]:
            if peertree.rank(Fraction(f), order, depth) != back[fractions.index(f)]:
                fail("%s depth %d: %s... is not at the rank Python walks to" % (order, depth, f[:20]))
        steps = [bin(r + 1)[3:] for r in ranks]
        for kind, items in (("path", [s.replace("0", "L").replace("1", "R") for s in steps]),
                            ("bits", ["0b1" + s for s in steps])):
            got, _ = run(args, items)
            if got != fractions:
                fail("%s depth %d: the %ss of the ranks give other fractions" % (order, depth, kind))
        wanted = [from_terms(random_terms(rng, depth)) for _ in range(4)]
        text = ["%d/%d" % (f.numerator, f.denominator) for f in wanted]
        ranked, _ = run(args, text)
        again, _ = run(args, ranked)
        for f, r, g in zip(text, ranked, again):
            if g != f or not r.isdigit() or peertree.depth_of_rank(int(r)) != depth:
                fail("%s depth %d: %s... gives rank %s..., which gives %s..." % (order, depth, f[:20], r[:20],
                                                                              g[:20]))
        count += len(ranks) + len(wanted)
    return count


def golden_digits(places):
    """(sqrt 5 - 1) / 2 to places decimals, whose simplest fraction is a
    ratio of Fibonacci numbers about 2.4 levels a place down, every run of
    its descent one step."""
    root = math.isqrt(5 * 10 ** (2 * places))
    return "0." + str((root - 10**places) // 2).zfill(places)


def check_descents(rng):
    """The descent --simplest --info writes is the Stern-Brocot path to its
    fraction: read back as an item of that order it names the same
    fraction, for random decimals and for one whose descent runs 10^5
    levels of one step each, the longest kind per level."""
    args = ["--unbounded", "--tree=sb"]
    items = ["%d.%0*d" % (rng.randrange(100), places, rng.randrange(10**places))
             for places in (1, 3, 8, 20, 60) for _ in range(4)] + [golden_digits(42000)]
    described, _ = run(args + ["--simplest", "--info"], items)
    found = [(line.split(" ", 1)[0], line.rpartition(", descent ")[2]) for line in described]
    found = [(f, d) for f, d in found if d != "-"]  # the root's descent is empty
    named, _ = run(args, [d for _, d in found])
    for (fraction, descent), got in zip(found, named):
        if got != fraction:
            fail("the descent %s... of %s... names %s..." % (descent[:40], fraction[:20], got[:20]))
    deepest = found[-1][1]
    if deepest.count(" ") + 1 < 10**5 or not re.fullmatch(r"([LR]\u00d71 )*[LR]\u00d71", deepest):
        fail("the golden decimal's descent is not 10^5 runs of one step: %r..." % deepest[:60])
    return len(found)


REFUSALS = [
    # item, mode, message and reason
    ("LRX", [], "ongeldige rangorde", "a step other than L or R at character 3"),
    ("LrL", [], "ongeldige rangorde", "a step other than L or R at character 2"),
    ("L\u00d70R", [], "ongeldige rangorde", "a run of zero steps at character 1"),
    ("RLx", [], "ongeldige rangorde", "a run sign without its count at character 4"),
    ("Rx L", [], "ongeldige rangorde", "a run sign without its count at character 3"),
    ("L-3", [], "ongeldige rangorde", "a step other than L or R at character 2"),
    ("0b", [], "ongeldige rangorde", "no binary digits after 0b"),
    ("0b 101", [], "ongeldige rangorde", "no binary digits after 0b"),
    ("0b0101", [], "ongeldige rangorde", "a leading zero at character 3: an index begins with its top bit, 1"),
    ("0b1021", [], "ongeldige rangorde", "a digit other than 0 or 1 at character 5"),
    ("0b1 1x0", [], "ongeldige rangorde", "a run of zero steps at character 5"),
    ("-", [], "ongeldige rangorde",
     "the root's path is empty (--info writes it as -): 0b1 or rank 0 names the root"),
    ("R\u00d763", [], "te hoge rangorde",
     "depth 63 is beyond the limit 62 of the default mode (--unbounded has no such limit)"),
    ("0b1x64", [], "te hoge rangorde",
     "depth 63 is beyond the limit 62 of the default mode (--unbounded has no such limit)"),
    ("R\u00d7100000000", [], "te hoge rangorde",
     "depth 100000000 is beyond the limit 62 of the default mode (--unbounded has no such limit)"),
    ("R\u00d7100000001", [], "te hoge rangorde", "depth 100000001 is beyond the limit 62 of the default mode"),
    ("R\u00d7100000000 L", ["--unbounded"], "te hoge rangorde",
     "depth 100000001 is beyond the limit 100000000 of --unbounded"),
    ("R\u00d799999999999999999999", ["--unbounded"], "te hoge rangorde",
     "depth above 18446744073709551615 is beyond the limit 100000000 of --unbounded"),
    ("R\u00d718446744073709551615 L", [], "te hoge rangorde",
     "depth above 18446744073709551615 is beyond the limit 62 of the default mode"),
    ("0b1", ["--prev"], "ongeldige rangorde", "1/1 is the first: no fraction before it"),
]

# Items that stay what they were: numbers, fractions, and numbers of the
# modes that read numbers, whatever letters they hold.
KEPT = [
    ("1e5", [], "rank", "not a number"),
    ("0x1010", [], "rank", "not a number"),
    ("L/R", [], "fraction", "the numerator is not a number"),
    ("0b1/3", [], "fraction", "the numerator is not a number"),
    ("l", [], "rank", "not a number"),
]


def check_refusals():
    for item, mode, message, reason in REFUSALS:
        got, r = run(["--json", *mode], [item])
        o = json.loads(got[0]) if got[0] else {}
        if (o.get("message"), o.get("reason")) != (message, reason) or r.returncode != 1:
            fail("%r %s: %r, status %d" % (item, mode, got[0][:200], r.returncode))
    for item, mode, kind, reason in KEPT:
        got, _ = run(["--json", *mode], [item])
        o = json.loads(got[0]) if got[0] else {}
        if (o.get("read_as"), o.get("reason")) != (kind, reason):
            fail("%r %s: %r, not a %s refused as %r" % (item, mode, got[0][:200], kind, reason))
    # The modes that read numbers read no paths, and a line of text in the
    # locale's own sign (x under LC_ALL=C) reads back.
    for mode in (["--approx"], ["--simplest"], ["--farey", "5"]):
        got, r = run(["--json", *mode], ["LRL", "0b1"])
        if any(json.loads(line).get("read_as") in ("path", "bits") for line in got if line):
            fail("%s reads a path or bits" % mode)
    written = subprocess.run([CWRANK, "--info", "--unbounded", "1/1000002"], capture_output=True, text=True,
                             env={"LC_ALL": "C"}).stdout
    path = info_fields(written.strip())[1]
    got, _ = run(["--unbounded"], [path or "none"])
    if path != "Lx1000001" or got != ["1/1000002"]:
        fail("under LC_ALL=C, --info's path %r reads back as %r" % (path, got))
    return len(REFUSALS) + len(KEPT)


def check_limit(order):
    """At depth 10^8: a path of three runs, its --info and bits, and the
    round trips through the rank."""
    runs = (50000000, 30000000, 20000000)
    path = "R\u00d7%d L\u00d7%d R\u00d7%d" % runs
    bits = "1 1\u00d7%d 0\u00d7%d 1\u00d7%d" % runs
    # The Stern-Brocot path's runs are the continued fraction's terms, the
    # last one step short; the Calkin-Wilf path is that path read backwards.
    terms = list(runs if order == "sb" else runs[::-1])
    terms[-1] += 1
    wanted = from_terms(terms)
    fraction = "%d/%d" % (wanted.numerator, wanted.denominator)
    args = ["--unbounded", "--tree=" + order]
    described, r = run(args + ["--info", "--bits"], [path])
    rank, written, writtenbits = info_fields(described[0])
    if not described[0].startswith("fraction %s, " % fraction) or (written, writtenbits) != (path, bits):
        fail("%s: %s gives %r" % (order, path, described[0][:200]))
    # The rank from the index, known by its length and its last digits.
    m = 10**18
    a, b, c = runs
    index = (pow(2, a + b + c, m) + (pow(2, a, m) - 1) * pow(2, b + c, m) + pow(2, c, m) - 1) % m
    if not rank or len(rank) != 30103000 or int(rank[-18:]) != (index - 1) % m:
        fail("%s: %s... is not the rank of the index" % (order, (rank or "")[:20]))
    # Rank to fraction to rank: the rank --info gave from the index, walked
    # back from its fraction.
    ranked, _ = run(args, [fraction])
    if ranked != [rank]:
        fail("%s: %s... has rank %s..., not %s..." % (order, fraction[:20], ranked[0][:20], (rank or "")[:20]))
    # Fraction to rank to fraction, and the bits.
    back, _ = run(args, ranked)
    named, _ = run(args, ["0b" + bits])
    if back != [fraction] or named != [fraction]:
        fail("%s: rank %s... gives %s..., bits give %s..." % (order, ranked[0][:20], back[0][:20], named[0][:20]))
    return 1


def fraction_mod(terms, m):
    """The numerator and denominator of [a0; a1, ...] mod m, the terms given
    as (term, count) runs: the first column of the product of their
    matrices (a 1; 1 0), a run at a time by squaring."""
    def times(x, y):
        return [[(x[0][0] * y[0][0] + x[0][1] * y[1][0]) % m, (x[0][0] * y[0][1] + x[0][1] * y[1][1]) % m],
                [(x[1][0] * y[0][0] + x[1][1] * y[1][0]) % m, (x[1][0] * y[0][1] + x[1][1] * y[1][1]) % m]]

    out = [[1, 0], [0, 1]]
    for term, count in terms:
        power, base = [[1, 0], [0, 1]], [[term, 1], [1, 0]]
        while count:
            if count & 1:
                power = times(power, base)
            base = times(base, base)
            count >>= 1
        out = times(out, power)
    return out[0][0], out[1][0]


def write_longest(out, depth, marks):
    """The longest path --unbounded writes at an even depth, alternating
    turns a run of one step each, as --info writes it, with marks for R and
    L (b"10" for its bits): written a piece at a time, never held whole."""
    sign = "\u00d7".encode()
    unit = marks[:1] + sign + b"1 " + marks[1:] + sign + b"1 "
    pairs = depth // 2 - 1
    piece = unit * min(pairs, 10**6)
    for _ in range(pairs // 10**6):
        out.write(piece)
    out.write(unit * (pairs % 10**6) + unit[:-1])


def longest_answers(order, depth, m):
    """The fraction and rank of that path, mod m: the Stern-Brocot path's
    runs are the terms, the last one step short; the Calkin-Wilf path read
    backwards begins with L, after a term 0. The index is 1 and then
    1010...10."""
    terms = [(1, depth - 1), (2, 1)] if order == "sb" else [(0, 1), (1, depth - 1), (2, 1)]
    nom, denom = fraction_mod(terms, m)
    index = pow(2, depth, m) + (pow(2, depth, 3 * m) - 1) * 2 // 3
    return nom, denom, (index - 1) % m


def decimal_is(text, value):
    """Whether text is value in decimal, by its length and last 18 digits:
    a conversion of the whole would take longer than cwrank's answer."""
    digits = int((value.bit_length() - 1) * math.log10(2)) + 1
    digits += value >= 10**digits
    return text.isdigit() and len(text) == digits and int(text[-18:]) == value % 10**18


def check_longest_written(order):
    """At depth 2 * 10^6, past where a path is written a letter a step, so
    in runs as at 10^8: the fraction of the path as this test writes it,
    and that fraction's --info writing the same fraction, its rank, and the
    path and its bits byte for byte as this test writes them, so the text
    fed at 10^8 is what cwrank writes there."""
    depth = 2 * 10**6
    nom, denom, rank = longest_answers(order, depth, 1 << (2 * depth))  # more bits than they have: exact
    path, bits = io.BytesIO(), io.BytesIO()
    bits.write(b"1 ")
    write_longest(path, depth, b"RL")
    write_longest(bits, depth, b"10")
    path, bits = path.getvalue(), bits.getvalue()
    args = ["--unbounded", "--tree=" + order]
    got = subprocess.run([CWRANK, *args], input=path + b"\n", capture_output=True).stdout
    fraction = got.rstrip(b"\n")
    top, _, bottom = fraction.partition(b"/")
    if not (decimal_is(top, nom) and decimal_is(bottom, denom)):
        fail("%s: the longest path at depth 2 * 10^6 gives %r...%r" % (order, got[:20], got[-20:]))
    described = subprocess.run([CWRANK, *args, "--info", "--bits"], input=fraction + b"\n",
                               capture_output=True).stdout
    head, _, _ = described.partition(b", depth %d, " % depth)
    ranked = head.partition(b", rank ")[2]
    at = described.find(b", path ")
    tail = b", continued fraction [0; 1" if order == "cw" else b", continued fraction [1; 1"
    after = at + 7 + len(path)
    if not (head == b"fraction %s, rank %s" % (fraction, ranked) and decimal_is(ranked, rank) and at > 0
            and described.startswith(path, at + 7) and described.startswith(tail, after)
            and described.endswith(b", 1, 2], bits " + bits + b"\n")):
        fail("%s: the --info of the longest path's fraction at depth 2 * 10^6: %r...%r"
             % (order, described[:60], described[-60:]))


def check_longest(order):
    """At depth 10^8 the longest path cwrank writes, in the text the test
    checked at 2 * 10^6: 499,999,999 bytes to its fraction, the longest
    fraction, 41,797,531 bytes, to its rank; its bits, 500,000,003 bytes
    with 0b, the longest item --unbounded reads, to the same fraction; one
    byte more is refused unread. Each is fed a piece at a time and the
    answers go to files, so that only cwrank holds a line; the fraction
    and rank are checked by their lengths and last digits. The rank and the
    bits are asked at once, so that two cores take the time of the rank."""
    depth = 10**8
    m = 10**18
    nom, denom, index = longest_answers(order, depth, m)
    args = [CWRANK, "--unbounded", "--tree=" + order]
    with tempfile.TemporaryDirectory() as dir:
        def name(what):
            return os.path.join(dir, what)

        with open(name("fraction"), "wb") as out:
            cwrank = subprocess.Popen(args, stdin=subprocess.PIPE, stdout=out)
            write_longest(cwrank.stdin, depth, b"RL")
            cwrank.stdin.write(b"\n")
            cwrank.stdin.close()
            cwrank.wait(timeout=1800)
        with open(name("fraction"), "rb") as got:
            fraction = got.read().rstrip(b"\n")
        top, _, bottom = fraction.partition(b"/")
        if len(fraction) != 41797530 or int(top[-18:]) != nom or int(bottom[-18:]) != denom:
            fail("%s: the longest path gives %r...%r, %d bytes" % (order, fraction[:20], fraction[-20:], len(fraction)))
        with open(name("fraction"), "rb") as item, open(name("rank"), "wb") as out:
            ranking = subprocess.Popen(args, stdin=item, stdout=out)
        with open(name("named"), "wb") as out, open(name("err"), "wb") as err:
            naming = subprocess.Popen(args, stdin=subprocess.PIPE, stdout=out, stderr=err)
            for past in (b"", b" "):
                naming.stdin.write(b"0b1 ")
                write_longest(naming.stdin, depth, b"10")
                naming.stdin.write(past + b"\n")
            naming.stdin.close()
            status = naming.wait(timeout=1800)
        with open(name("named"), "rb") as got:
            named, over = got.read().split(b"\n", 1)
        with open(name("err"), "rb") as err:
            refused = err.read()
        if named != fraction:
            fail("%s: the longest bits give %r..., not the path's fraction" % (order, named[:20]))
        del named, fraction
        if over != b"\n" or not refused.startswith(b"cwrank: line 2: '0b1 1\\xC3\\x971 0") \
                or not refused.endswith(b"...': te lange invoer: more than 500000003 characters\n") or status != 1:
            fail("%s: a byte past the longest bits: %r, status %d" % (order, refused[-120:], status))
        ranking.wait(timeout=1800)
        with open(name("rank"), "rb") as got:
            rank = got.read().rstrip(b"\n")
        if len(rank) != 30103000 or int(rank[-18:]) != index:
            fail("%s: the longest path's fraction has rank %r...%r" % (order, rank[:20], rank[-20:]))


def main():
    if len(sys.argv) > 2 and sys.argv[2] == "--limit":
        for order in sys.argv[3:]:
            check_limit(order)
        print("round trips at depth 10^8 in %s" % ", ".join(sys.argv[3:]))
        return 1 if failures else 0
    if len(sys.argv) > 2 and sys.argv[2] == "--longest":
        for order in sys.argv[3:]:
            check_longest_written(order)
            check_longest(order)
        print("the longest paths at depth 10^8 in %s, read" % ", ".join(sys.argv[3:]))
        return 1 if failures else 0
    rng = random.Random(42)
    swept = sum(check_sweep(rng, order) for order in ORDERS)
    tripped = sum(check_round_trips(rng, order) for order in ("cw", "sb"))
    refused = check_refusals()
    print("%d nodes by path and bits in seven orders, %d round trips at depths 10^3 and 10^5, %d refusals"
          % (swept, tripped, refused))
    return 1 if failures else 0


sys.exit(main())
