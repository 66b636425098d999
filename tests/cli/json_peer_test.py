#!/usr/bin/python3
r"""cwrank --json against cwrank's text form, read by two JSON readers.

For mixed input (plain, deep, refused, blank and odd items, bytes that are no
text) in every mode, each line of --json must be one JSON object that
Python's json module and jq both read, and alike (jq 1.6 as doubles: exact to
2^53, rounded above); every field must give back, written as the text form
writes it, the text form's line, or its refusal's message. Over all the
modes together each field has one JSON type, as jq and Python both see it,
integers are exact JSON numbers however large, and no field is null. An item
too long to read comes cut to the mode's limit and marked so; valid UTF-8
comes back as its text, other bytes one by one as \u00XX.

Without jq the test reports itself skipped (status 77) after Python's part.

Usage: json_peer_test.py CWRANK
"""
import codecs
import json
import random
import shutil
import subprocess
import sys
from fractions import Fraction

CWRANK = sys.argv[1]
sys.set_int_max_str_digits(0)
EXACT = 2**53
HAVE_JQ = shutil.which("jq") is not None
failures = []
# A field's path ("parent.depth", "descent[].length") and the JSON types it was seen with.
TYPES = {}
# The bytes that are no UTF-8, each read back as the character of its value.
codecs.register_error("bytewise", lambda e: ("".join(chr(b) for b in e.object[e.start:e.end]), e.end))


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


class Digits(str):
    """A JSON integer of a hundred digits or more, kept as its digits: Python
    turns such text into an int and back in time quadratic in its length."""


def load(line):
    return json.loads(line, parse_int=lambda digits: int(digits) if len(digits) < 100 else Digits(digits))


def number(value, where):
    """An integer field's value: an exact JSON number, whatever its size."""
    if isinstance(value, bool) or not isinstance(value, (int, Digits)):
        fail(f"{where}: {value!r} is no integer")
        return 0
    return value


def typeof(value):
    return {bool: "boolean", int: "number", Digits: "number", float: "number", str: "string", list: "array",
            dict: "object", type(None): "null"}[type(value)]


def sweep(value, where, path=""):
    """Records each field's JSON type under its path, integers held to being ints."""
    TYPES.setdefault(path, {}).setdefault(typeof(value), where)
    if isinstance(value, dict):
        for k, v in value.items():
            sweep(v, where, f"{path}.{k}" if path else k)
    elif isinstance(value, list):
        for v in value:
            sweep(v, where, path + "[]")
    elif isinstance(value, float) and not path.endswith("difference"):
        fail(f"{where}: {path} is {value!r}, no integer")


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
    return (f", depth {number(o['depth'], where)}, parent {neighbour(o.get('parent'), where, marked)}, "
            f"left child {neighbour(o.get('left_child'), where, marked)}, "
            f"right child {neighbour(o.get('right_child'), where, marked)}, path {o['path'] or '-'}, "
            f"continued fraction {cf}")


def rank(o, where):
    return str(number(o["rank"], where)) if "rank" in o else "-"


def infoline(o, where, marked):
    return f"fraction {fraction(o, where)}, rank {rank(o, where)}" + place(o, where, marked)


expected_rows = []


def textlines(o, args, where):
    """The text form's output lines of one object."""
    info, marked = "--info" in args, "--unbounded" not in args
    if "message" in o or o["read_as"] == "blank":
        return [""]
    if "approximations" in o:
        rows = []
        for r in o["approximations"]:
            # The text's difference, to three digits, against the exact one;
            # the JSON number the double nearest that.
            exact = Fraction(int(r["exact_difference"]["numerator"]), int(number(r["exact_difference"]["denominator"], where)))
            textrow = expected_rows.pop(0) if expected_rows else ""
            written = textrow.split(" ")[2].rstrip(",") if textrow.count(" ") >= 2 else "?"
            try:
                near = abs(float(written) - exact) <= abs(exact) / 200 + 1e-300
            except ValueError:
                near = False
            if not near or r["difference"] != float(exact):
                fail(f"{where}: difference {r['difference']!r}, exactly {exact}, the text's {written}")
            line = f"{fraction(r, where)} {rank(r, where)} {written}"
            if info and "rank" in r:
                line += place(r, where, marked)
            elif info and r["numerator"] != 0:
                line += f", depth {number(r['depth'], where)}"
            rows.append(line)
        return rows + [""]
    if "low" in o:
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
    """--simplest's line."""
    line = f"{fraction(o, where)} {rank(o, where)} {fraction(o['low'], where)}..{fraction(o['high'], where)}"
    if info:
        runs = " ".join(f"{r['step']}\u00d7{number(r['length'], where)}" for r in o["descent"]) or "-"
        line += f", depth {number(o['depth'], where)}, descent {runs}"
    return line


def same(python, jq):
    """A value as Python's json reads it and as jq wrote it back: alike, but for
    integers above 2^53, which jq 1.6 holds as doubles (1.7 keeps their digits)."""
    if isinstance(python, dict):
        return isinstance(jq, dict) and python.keys() == jq.keys() and all(same(python[k], jq[k]) for k in python)
    if isinstance(python, list):
        return isinstance(jq, list) and len(python) == len(jq) and all(map(same, python, jq))
    if isinstance(python, Digits):
        # Past a double's range jq 1.6 writes its largest; 1.7 the digits.
        if python == jq or len(python.lstrip("-")) > 308:
            return python == jq or isinstance(jq, float) and abs(jq) == 1.7976931348623157e308
        return float(int(python)) == float(jq)
    if isinstance(python, int) and not isinstance(python, bool) and abs(python) > EXACT and python != jq:
        try:
            return float(python) == float(jq)
        except OverflowError:
            return jq in (1.7976931348623157e308, -1.7976931348623157e308)
    return python == jq and type(python) is type(jq) or typeof(python) == typeof(jq) == "number" and python == jq


JQ_TYPES = r'[paths(scalars or . == [] or . == {}) as $p | [($p | map(if type == "number" then "[]" else . end) ' \
    r'| join(".") | gsub("\.\[\]"; "[]")), (getpath($p) | type)]] | unique | .[] | @tsv'


def parse(out, name):
    """The objects of an output, each through Python's json and jq; each field's type seen by both."""
    text = out.decode("utf-8")
    lines = text.split("\n")
    if lines[-1] != "":
        fail(f"{name}: the output does not end with a newline")
    objects = [load(line) for line in lines[:-1]]
    for k, o in enumerate(objects):
        sweep(o, f"{name}, object {k + 1}")
    if not HAVE_JQ:
        return objects
    jq = subprocess.run(["jq", "-c", "."], input=out, capture_output=True)
    back = [load(line) for line in jq.stdout.decode().splitlines()]
    if jq.returncode != 0 or len(back) != len(objects) or not all(map(same, objects, back)):
        fail(f"{name}: jq reads otherwise: {jq.stderr[:200]!r}")
    typed = subprocess.run(["jq", "-r", JQ_TYPES], input=out, capture_output=True)
    for row in typed.stdout.decode().splitlines():
        path, kind = row.split("\t")
        TYPES.setdefault(path, {}).setdefault(kind, f"{name}, as jq reads it")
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
    expected = text.decode("utf-8", "bytewise").split("\n")[:-1]
    messages = iter(err.decode("utf-8", "bytewise").splitlines())
    given = data.decode("utf-8", "bytewise").split("\n")
    at = 0
    for k, o in enumerate(objects):
        where = f"{name}, line {k + 1}"
        if (o.get("source"), o.get("number")) != ("line", k + 1):
            fail(f"{where}: numbered {o.get('source')} {o.get('number')}")
        if o.get("item") != given[k].removesuffix("\r") and not o.get("item_cut"):
            fail(f"{where}: item {o.get('item')!r:.80} for {given[k]!r:.80}")
        expected_rows[:] = expected[at:]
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
        if (o["source"], o["number"], o["item"], o["read_as"], number(o["rank"], where)) != (
                "range", k + 1, str(first + k), "rank", first + k):
            fail(f"{where}: {o}")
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


def check_modes_without_text():
    """The modes the sweep above does not hold against the text form (their own
    peer tests check their values): --next, --prev, --farey and its --range and
    --count, read for their types and layout."""
    for args, given in [(["--next"], data), (["--prev", "--info"], data), (["--next", "--bits", "--unbounded"], data),
                       (["--farey", "7"], b"0/1\n1/7\n3/5\n6/5\n2/4\n1/8\n5\n99\nx\n\n1/1\n"),
                       (["--farey", "7", "--info"], b"0/1\n1/7\n3/5\n6/5\n5\n99\n1/1\n"),
                       (["--farey", "7", "--info", "--range", "0..17"], b""), (["--farey", "7", "--count"], b""),
                       (["--approx", "--no-rank", "--info", "--max-denominator", "100"], b"0.37\nx\n3\n"),
                       (["--approx", "--convergents"], b"3.14159\n2\n")]:
        out, _, _ = run(args + ["--json"], given)
        parse(out, " ".join(args))


def check_items_as_given():
    """The item as given: cut to the mode's limit and marked where too long,
    valid UTF-8 as its text, other bytes each as \\u00XX; numbered alike in
    every source."""
    cases = [  # the line, the mode, the item expected, whether cut; each refused but within --unbounded's limit
        (b"7" * 1001, [], "7" * 1000, True),
        (b"7" * 65535, [], "7" * 1000, True),
        (b"7" * 65536, [], "7" * 1000, True),
        (b"7" * 200000, ["--info"], "7" * 1000, True),
        (b"7" * 1000, [], "7" * 1000, False),
        # A character the limit would cut is left out whole.
        (b"7" + "\u00bd".encode() * 600, [], "7" + "\u00bd" * 499, True),
        (b"9" * 100001, ["--unbounded"], "9" * 100001, False),  # within --unbounded's limit, answered
        ("\u00bd".encode(), [], "\u00bd", False),
        ("3/5 \u20ac \U0001d11e".encode(), ["--simplest"], "3/5 \u20ac \U0001d11e", False),
        (b"\xff\x01\"\\", [], "\u00ff\u0001\"\\", False),
        (b"\xc0\xaf", [], "\u00c0\u00af", False),  # overlong
        (b"\xed\xa0\x80", [], "\u00ed\u00a0\u0080", False),  # a surrogate
        (b"\xf4\x90\x80\x80", [], "\u00f4\u0090\u0080\u0080", False),  # past U+10FFFF
        (b"\xe2\x82x", ["--approx"], "\u00e2\u0082x", False),  # cut short
        (b"\x7f", [], "\u007f", False),
    ]
    for line, mode, item, cut in cases:
        name = f"{line[:12]!r}... {mode}"
        out, _, status = run(mode + ["--json"], line + b"\n")
        o = parse(out, name)[0]
        if (o["item"], o.get("item_cut", False), "message" in o) != (item, cut, mode != ["--unbounded"]):
            fail(f"{name}: item {o['item'][:40]!r} ({len(o['item'])}), cut {o.get('item_cut')}, {o.get('reason')}")
        if status != ("message" in o):
            fail(f"{name}: exit status {status}")
        raw = [c for c in item if ord(c) > 127 and c.encode() in line]
        if any(c.encode() not in out for c in raw):
            fail(f"{name}: {out[:80]!r} does not hold the UTF-8 of {raw}")
    # An argument and a line of one item alike but for their source.
    out, _, _ = run(["--json", "3/5", "-", "\u00bd"], b"9\n")
    heads = [(o["source"], o["number"], o["item"]) for o in parse(out, "arguments")]
    if heads != [("argument", 1, "3/5"), ("line", 1, "9"), ("argument", 3, "\u00bd")]:
        fail(f"arguments: {heads}")


def check_types():
    """Over every mode at once: each field one JSON type, and none null."""
    for path, kinds in sorted(TYPES.items()):
        if len(kinds) != 1 or "null" in kinds:
            fail(f"field {path or '(the object)'}: " + ", ".join(f"{k} ({w})" for k, w in kinds.items()))
    for path, kind in [("rank", "number"), ("numerator", "number"), ("descent[].length", "number"),
                       ("approximations[].difference", "number"), ("path", "string"), ("item_cut", "boolean"),
                       ("parent", "object"), ("continued_fraction", "array")]:
        if kind not in TYPES.get(path, {}):
            fail(f"field {path}: seen as {sorted(TYPES.get(path, {}))}, not {kind}")


check_modes_without_text()
check_items_as_given()
check_types()
print(f"{len(failures)} failures, {len(TYPES)} fields each of one type")
if not failures and not HAVE_JQ:
    print("SKIPPED: jq is not installed, so only Python's json read the output")
    sys.exit(77)
sys.exit(1 if failures else 0)
