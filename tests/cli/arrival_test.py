#!/usr/bin/python3
"""cwrank answers each line as it arrives, in every mode.

As a coprocess (standard input and output pipes held open): a line is
written, and its answer, the same bytes as cwrank writes for those lines read
from a file, must come before any more input or the end of it; a refusal's
message too. After a few lines one long burst (more than a block, so that
the workers start) and then one more line, whose message must name its line.
At a pseudo-terminal in line mode: a line, its answer, then a last line without a newline
and one Ctrl+D, which must answer it and end cwrank; and a line followed by
one Ctrl+D at the start of the next, which must end it too.

An answer that never comes is what fails here: each wait is bounded only
so that a hung cwrank ends the test (a minute, far above any machine's time).

Usage: arrival_test.py CWRANK
"""
import os
import pty
import select
import subprocess
import sys
import termios
import time

CWRANK = sys.argv[1]
WAIT = 60.0
failures = []

# Each mode, with items (the last one refused where the mode refuses any).
MODES = [
    ([], ["3/5", "9", "64/1", "1/1"]),
    (["--info"], ["3/5", "9"]),
    (["--unbounded"], ["1/400", "123456789012345678901234567890"]),
    (["--tree=sb"], ["3/5", "9"]),
    (["--bits"], ["3/5", "9"]),
    (["--json"], ["3/5", "9", "2/4"]),
    (["--approx"], ["0.6", "3.14159", "x"]),
    (["--approx", "--max-denominator", "100"], ["3.14159"]),
    (["--simplest"], ["0.1667", "1/3..1/2"]),
    (["--simplest", "--info"], ["3.14159"]),
    (["--next"], ["3/5", "9", "63/1"]),
    (["--prev", "--json"], ["3/5", "0"]),
    (["--approx", "--last", "--max-denominator", "1000"], ["3.14159"]),
]


def fail(what):
    print("FAIL:", what, file=sys.stderr)
    failures.append(what)


def expected(args, lines):
    """What cwrank writes for the first k lines, read from a file, for each k."""
    outs = []
    for k in range(len(lines) + 1):
        r = subprocess.run([CWRANK, *args], input="".join(x + "\n" for x in lines[:k]).encode(),
                           capture_output=True, timeout=WAIT)
        outs.append((r.stdout, r.stderr))
    return outs


def readexactly(fd, n):
    """n bytes from fd, or what came before the wait ran out."""
    got = b""
    deadline = time.monotonic() + WAIT
    while len(got) < n:
        left = deadline - time.monotonic()
        if left <= 0 or not select.select([fd], [], [], left)[0]:
            break
        piece = os.read(fd, n - len(got))
        if not piece:
            break
        got += piece
    return got


def coprocess(args, lines):
    outs = expected(args, lines)
    p = subprocess.Popen([CWRANK, *args], stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    for k, line in enumerate(lines, 1):
        p.stdin.write(line.encode() + b"\n")
        p.stdin.flush()
        want = outs[k][0][len(outs[k - 1][0]):]
        wanterr = outs[k][1][len(outs[k - 1][1]):]
        got = readexactly(p.stdout.fileno(), len(want))
        goterr = readexactly(p.stderr.fileno(), len(wanterr))
        if got != want or goterr != wanterr:
            fail("%s line %d %r: %r and %r before the end of input, not %r and %r"
                 % (args, k, line, got, goterr, want, wanterr))
            p.kill()
            p.wait()
            return
    p.stdin.close()
    rest = p.stdout.read()
    p.wait()
    if rest:
        fail("%s: %r only after the end of input" % (args, rest))


def burst():
    """One line, then more than a block at once, then a refused line: the
    workers start in the middle of the input and must number lines on."""
    many = ["%d" % (i % 1000) for i in range(40000)]
    lines = ["3/5"] + many + ["2/4"]
    p = subprocess.Popen([CWRANK], stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    p.stdin.write(b"3/5\n")
    p.stdin.flush()
    first = readexactly(p.stdout.fileno(), 2)
    p.stdin.write("".join(x + "\n" for x in many).encode())
    p.stdin.flush()
    want = subprocess.run([CWRANK], input="".join(x + "\n" for x in lines).encode(), capture_output=True,
                          timeout=WAIT)
    p.stdin.write(b"2/4\n")
    p.stdin.flush()
    got = first + readexactly(p.stdout.fileno(), len(want.stdout) - 2)
    goterr = readexactly(p.stderr.fileno(), len(want.stderr))
    p.stdin.close()
    p.wait()
    if got != want.stdout:
        fail("a burst after a pause: %d bytes out of %d, or others" % (len(got), len(want.stdout)))
    if goterr != want.stderr:
        fail("a burst after a pause: message %r, not %r" % (goterr, want.stderr))


def terminal(args, lines, lastnewline):
    """At a pseudo-terminal: every line but the last with its newline, each
    answer awaited; the last without one and one Ctrl+D, or with one and
    then Ctrl+D at the start of a line."""
    outs = expected(args, lines)
    master, slave = pty.openpty()
    attrs = termios.tcgetattr(slave)
    attrs[3] &= ~termios.ECHO  # only cwrank's output comes back
    attrs[1] &= ~termios.ONLCR
    termios.tcsetattr(slave, termios.TCSANOW, attrs)
    p = subprocess.Popen([CWRANK, *args], stdin=slave, stdout=slave, stderr=slave)
    os.close(slave)
    for k, line in enumerate(lines, 1):
        last = k == len(lines)
        os.write(master, line.encode() + (b"\n" if not last or lastnewline else b""))
        if last:
            os.write(master, b"\x04")
        want = outs[k][0][len(outs[k - 1][0]):] + outs[k][1][len(outs[k - 1][1]):]
        got = readexactly(master, len(want))
        if got != want:
            fail("%s at a terminal, line %d %r%s: %r, not %r"
                 % (args, k, line, " and Ctrl+D" if last else "", got, want))
            p.kill()
            break
    try:
        status = p.wait(timeout=WAIT)
        if status not in (0, 1):
            fail("%s at a terminal: exit status %d" % (args, status))
    except subprocess.TimeoutExpired:
        fail("%s at a terminal: one Ctrl+D did not end the input" % args)
        p.kill()
        p.wait()
    os.close(master)


def main():
    for args, lines in MODES:
        coprocess(args, lines)
        terminal(args, lines[:2], lastnewline=False)
        terminal(args, lines[:1], lastnewline=True)
    burst()
    if failures:
        print("%d failures" % len(failures), file=sys.stderr)
        return 1
    print("every answer came as its line did, in %d modes" % len(MODES))
    return 0


if __name__ == "__main__":
    sys.exit(main())
