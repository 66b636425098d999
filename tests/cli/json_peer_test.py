#!/usr/bin/python3
"""cwrank --json against cwrank's text form, read by two JSON readers.

For mixed input (plain, deep, refused, blank and odd items, bytes that are no
text) in every mode, each line of --json must be one JSON object that
Python's json module and jq both read, and alike; numbers above 2^53 must be
strings and the others numbers; and every field must give back, written as
the text form writes it, the text form's line, or its refusal's message.

Without jq the test reports itself skipped (status 77) after Python's part.

Usage: json_peer_test.py CWRANK
"""
import json
import random
import shutil
import subprocess
import sys

CWRANK = sys.argv[1]
sys.set_int_max_str_digits(0)
EXACT = 2**53
HAVE_JQ = shutil.which("jq") is not None
failures = []


def fail(what):
    failures.append(what)
    print("FAIL:", what[:400], file=sys.stderr)


def items():
    random.seed(34)
    odd = ["", "\r", "4/6", "0/5", "5/0", "64/1", "1/64", "63/1", "1/63", "9223372036854775806",
           "9223372036854775807", "18446744073709551616", "1/1000002", "18446744073709551615/1", " 12",
           "3/5\r", "1/2/3", "/5", "5/", "x", "-3", "0", "007", "1.25", "355/113", "3.14159", "\xff\x01\"\\",
           "10610209857723/6557470319842", "1267650600228229401496703205374", "100/1", "7" * 1001]
    out = []
    for _ in range(3000):
        pick = random.random()
        rank = random.getrandbits(random.randint(1, 70))
        if pick < 0.4:
            out.append(str(rank))
        elif pick < 0.8:
            n, d = 1, 1
            for bit in bin(rank + 1)[3:]:
                if bit == "1":
                    n += d
                else:
                    d += n
            out.append(f"{n}/{d}")
        else:
            out.append(random.choice(odd))
    return out


def run(args, data):
    r = subprocess.run([CWRANK] + args, input=data, capture_output=True)
    return r.stdout, r.stderr, r.returncode


def number(value, where):
    """A JSON number field's value, held to the rule: numbers up to 2^53 as numbers, above as strings."""
    if isinstance(value, bool) or not isinstance(value, (int, str)):
        fail(f"{where}: {value!r} is no number")
        return 0
    n = int(value)
    if isinstance(value, int) != (n <= EXACT):
        fail(f"{where}: {value!r} written as {'a number' if isinstance(value, int) else 'a string'}")
    return n


def fraction(o, where):
    return f"{number(o['numerator'], where)}/{number(o['denominator'], where)}"


def neighbour(o, where, marked):
    if o is None:
        return "-"
    text = fraction(o, where)
    depth = number(o["depth"], where)
    return text + (f" (depth {depth})" if marked and depth > 62 else "")


def place(o, where, marked):
    terms = [number(t, where) for t in o["continued_fraction"]]
    cf = f"[{terms[0]}" + (f"; {', '.join(map(str, terms[1:]))}" if len(terms) > 1 else "") + "]"
    return (f", depth {number(o['depth'], where)}, parent {neighbour(o['parent'], where, marked)}, "
            f"left child {neighbour(o['left_child'], where, marked)}, "
            f"right child {neighbour(o['right_child'], where, marked)}, path {o['path']}, continued fraction {cf}")


def rank(o, where):
    return "-" if o["rank"] is None else str(number(o["rank"], where))


def infoline(o, where, marked):
    return f"fraction {fraction(o, where)}, rank {rank(o, where)}" + place(o, where, marked)


def textlines(o, args, where):
    """The text form's output lines of one object."""
    info, marked = "--info" in args, "--unbounded" not in args
    if "message" in o or o["read_as"] == "blank":
        return [""]
    if "approximations" in o:
        rows = []
        for r in o["approximations"]:
            line = f"{fraction(r, where)} {rank(r, where)} {r['difference']}"
            if info and r["rank"] is not None:
                line += place(r, where, marked)
            elif info and r["numerator"] != 0:
                line += f", depth {number(r['depth'], where)}"
            rows.append(line)
        return rows + [""]
    if o["read_as"] == "interval":
        return [simplestline(o, info, where)]
    if info:
        line = infoline(o, where, marked)
    elif o["read_as"] == "fraction":
        line = str(number(o["rank"], where))
    else:
        line = fraction(o, where)
    return [line + bits(o, args)]


def bits(o, args):
    """--bits: the last field, as the text form writes it."""
    if "--bits" not in args:
        return ""
    return (", bits " if "--info" in args else " ") + o["bits"]


def simplestline(o, info, where):
    """--simplest's line, its times sign as the text form's bytes read as Latin-1."""
    line = f"{fraction(o, where)} {rank(o, where)} {fraction(o['low'], where)}..{fraction(o['high'], where)}"
    if info:
        runs = " ".join(f"{r['step']}\u00d7{number(r['length'], where)}" for r in o["descent"]) or "-"
        line += f", depth {number(o['depth'], where)}, descent {runs}"
    return line.encode().decode("latin-1")


def parse(out, name):
    lines = out.decode("ascii").split("\n")
    if lines[-1] != "":
        fail(f"{name}: the output does not end with a newline")
    objects = [json.loads(line) for line in lines[:-1]]
    if not HAVE_JQ:
        return objects
    jq = subprocess.run(["jq", "-c", "."], input=out, capture_output=True)
    if jq.returncode != 0 or [json.loads(line) for line in jq.stdout.decode().splitlines()] != objects:
        fail(f"{name}: jq reads otherwise: {jq.stderr[:200]!r}")
    return objects


def compare_items(args, data, count):
    name = " ".join(args) or "default"
    text, err, status = run(args, data)
    out, jsonerr, jsonstatus = run(args + ["--json"], data)
    if jsonerr or jsonstatus != status:
        fail(f"{name}: --json wrote {jsonerr[:200]!r} and exited {jsonstatus}, the text form {status}")
    objects = parse(out, name)
    if len(objects) != count:
        fail(f"{name}: {len(objects)} objects for {count} lines")
    expected = text.decode("latin-1").split("\n")[:-1]
    messages = iter(err.decode("latin-1").splitlines())
    at = 0
    for k, o in enumerate(objects):
        where = f"{name}, line {k + 1}"
        if o.get("line") != k + 1:
            fail(f"{where}: numbered {o.get('line')}")
        lines = textlines(o, args, where)
        if expected[at:at + len(lines)] != lines:
            fail(f"{where}: {lines} for the text form's {expected[at:at + len(lines)]}")
        at += len(lines)
        if "message" in o:
            message = next(messages, "")
            if not message.startswith(f"cwrank: line {k + 1}: ") or not message.endswith(
                    f"': {o['message']}: {o['reason']}"):
                fail(f"{where}: {o} for the message {message!r}")
    if at != len(expected):
        fail(f"{name}: the text form has {len(expected) - at} lines more")


def compare_range(args):
    name = " ".join(args)
    text, _, _ = run(args, b"")
    out, _, _ = run(args + ["--json"], b"")
    objects = parse(out, name)
    expected = text.decode().split("\n")[:-1]
    if len(objects) != len(expected):
        fail(f"{name}: {len(objects)} objects for {len(expected)} lines")
    first = int(args[args.index("--range") + 1].split("..")[0])
    for k, (o, line) in enumerate(zip(objects, expected)):
        where = f"{name}, rank {first + k}"
        if number(o["rank"], where) != first + k:
            fail(f"{where}: rank {o['rank']}")
        got = infoline(o, where, "--unbounded" not in args) if "--info" in args else fraction(o, where)
        got += bits(o, args)
        if got != line:
            fail(f"{where}: {got!r} for {line!r}")


lines = items()
data = ("\n".join(lines) + "\n").encode("latin-1")
for mode in [[], ["--tree=sb"], ["--unbounded"], ["--unbounded", "--tree=sb"], ["--info"], ["--info", "--tree=sb"],
             ["--unbounded", "--info"], ["--bits"], ["--bits", "--info", "--tree=sb"], ["--bits", "--unbounded"]]:
    compare_items(mode, data, len(lines))
numbers = ["3.14159", "", "x", "355/113", "0.6", "1e-3", "\xff", "2"]
approxdata = ("\n".join(numbers) + "\n").encode("latin-1")
for mode in [["--approx"], ["--approx", "--info"], ["--approx", "--unbounded", "--tree=sb", "--info"]]:
    compare_items(mode + ["--max-denominator", "2000"], approxdata, len(numbers))
simplestdata = ("\n".join(numbers + ["1/3..0.5", "2..1", "0.1667", "1e-30", "71.47058824"]) + "\n").encode("latin-1")
for mode in [["--simplest"], ["--simplest", "--info"], ["--simplest", "--unbounded", "--tree=sb", "--info"]]:
    compare_items(mode, simplestdata, len(numbers) + 5)
for mode in [["--range", "0..300"], ["--range", "9223372036854775790..9223372036854775806", "--info"],
             ["--unbounded", "--range", "9223372036854775800..9223372036854775820"],
             ["--unbounded", "--tree=sb", "--info", "--range", "9223372036854775800..9223372036854775810"],
             ["--bits", "--range", "0..100"],
             ["--bits", "--info", "--unbounded", "--range", "9223372036854775800..9223372036854775810"]]:
    compare_range(mode)
print(f"{len(failures)} failures")
if not failures and not HAVE_JQ:
    print("SKIPPED: jq is not installed, so only Python's json read the output")
    sys.exit(77)
sys.exit(1 if failures else 0)
