#!/usr/bin/python3
"""cwrank's arguments as a script meets them: '-' reads standard input in
its place among the items; a second --range is a usage error; runs of
steps take x for the multiplication sign where the locale's character set
has none, and the sign itself where it has one.

Usage: arguments_test.py CWRANK
"""
import os
import subprocess
import sys

CWRANK = sys.argv[1]
failures = []


def fail(what):
    print("FAIL:", what, file=sys.stderr)
    failures.append(what)


def run(args, stdin="", env=None):
    environment = dict(os.environ)
    for name in ("LC_ALL", "LC_CTYPE", "LANG"):
        environment.pop(name, None)
    environment.update(env or {})
    return subprocess.run([CWRANK, *args], input=stdin.encode("latin-1"), capture_output=True, timeout=60,
                          env=environment)


def check_standard_input():
    cases = [
        # args, standard input, output, messages, status
        (["9", "-", "1/1"], "3/5\n2/4\n", "3/5\n9\n\n0\n",
         "cwrank: line 2: '2/4': gemeenschappelijke factor: both terms are divisible by 2\n", 1),
        (["-"], "3/5\n", "9\n", "", 0),
        (["--", "-", "9"], "1/2\n", "1\n3/5\n", "", 0),
        (["-", "-"], "9\n", "3/5\n", "", 0),  # the second finds the input ended
        (["4/6", "-"], "9", "\n3/5\n",
         "cwrank: argument 1: '4/6': gemeenschappelijke factor: both terms are divisible by 2\n", 1),
        (["--json", "9", "-"], "1/2\n",
         '{"source":"argument","number":1,"item":"9","read_as":"rank","rank":9,"numerator":3,"denominator":5}\n'
         '{"source":"line","number":1,"item":"1/2","read_as":"fraction","rank":1,"numerator":1,"denominator":2}\n',
         "", 0),
    ]
    for args, stdin, out, err, status in cases:
        r = run(args, stdin)
        got = (r.stdout.decode(), r.stderr.decode(), r.returncode)
        if got != (out, err, status):
            fail("cwrank %s < %r: %r, not %r" % (args, stdin, got, (out, err, status)))


def check_range_once():
    for args in (["--range", "1..2", "--range", "3..4"], ["--range=1..2", "--range=1..2"]):
        r = run(args)
        if r.returncode != 2 or r.stdout or b"--range goes once" not in r.stderr:
            fail("cwrank %s: status %d, %r, %r" % (args, r.returncode, r.stdout, r.stderr))


def locales():
    listed = subprocess.run(["locale", "-a"], capture_output=True, text=True).stdout.split()
    utf8 = next((name for name in listed if name.lower() in ("c.utf8", "c.utf-8", "en_us.utf8")), None)
    latin1 = next((name for name in listed if name.lower().endswith(".iso88591")), None)
    return utf8, latin1


def check_sign():
    # A descent is written in runs at every depth (a path and bits only
    # past a million steps, beyond --unbounded's depth).
    items = [(["--simplest", "--info", "3.14159"], "descent R\u00d73 L\u00d77 R\u00d715"),
             (["--simplest", "--info", "1/1000..1/999"], "descent L\u00d7998\n")]
    utf8, latin1 = locales()
    settings = [({"LC_ALL": "C"}, "x", "ascii"), ({"LC_ALL": "POSIX"}, "x", "ascii"), ({}, "x", "ascii")]
    if utf8:
        settings += [({"LC_ALL": utf8}, "\u00d7", "utf-8"), ({"LANG": utf8}, "\u00d7", "utf-8"),
                     ({"LC_CTYPE": utf8}, "\u00d7", "utf-8"), ({"LC_ALL": "C", "LANG": utf8}, "x", "ascii")]
    else:
        print("no UTF-8 locale: only the ASCII sign is checked")
    if latin1:
        settings.append(({"LC_ALL": latin1}, "\u00d7", "latin-1"))
    for env, sign, encoding in settings:
        for args, want in items:
            r = run(args, env=env)
            wanted = want.replace("\u00d7", sign).encode(encoding)
            if wanted not in r.stdout or r.returncode != 0:
                fail("cwrank %s under %s: %r has no %r" % (args, env, r.stdout[-200:], wanted))

def main():
    check_standard_input()
    check_range_once()
    check_sign()
    if failures:
        return 1
    print("standard input among the items, --range once, and the sign of runs in each locale")
    return 0


if __name__ == "__main__":
    sys.exit(main())
