#!/usr/bin/env python3
"""Times commands in turn, each reading a file and writing to /dev/null, and
prints the fastest time of each: "KEY MICROSECONDS" a line. The programs are
started directly (posix_spawn), not through a shell, whose fork takes some
milliseconds of its own on a virtual machine that would count in every time;
they run round-robin, so that the machine's load falls on all alike, and
noise only ever adds time. With --spread, the fastest, the median and the
slowest: "KEY FASTEST MEDIAN SLOWEST", for runs whose worst case matters.

Usage: fastest.py [--spread] RUNS KEY INPUT PROGRAM [ARGUMENT...] [-- KEY INPUT PROGRAM ...]
"""
import os
import shutil
import sys
import time


def main(argv):
    spread = argv[0] == "--spread"
    if spread:
        argv = argv[1:]
    runs = int(argv[0])
    commands, current = [], []
    for word in argv[1:] + ["--"]:
        if word == "--":
            if current:
                key, path, *command = current
                command[0] = shutil.which(command[0]) or command[0]
                commands.append((key, path, command))
            current = []
        else:
            current.append(word)
    times = {key: [] for key, _, _ in commands}
    devnull = os.open(os.devnull, os.O_WRONLY)
    for _ in range(runs):
        for key, path, command in commands:
            source = os.open(path, os.O_RDONLY)
            start = time.perf_counter()
            pid = os.posix_spawn(command[0], command, os.environ,
                                 file_actions=[(os.POSIX_SPAWN_DUP2, source, 0), (os.POSIX_SPAWN_DUP2, devnull, 1)])
            _, status, _ = os.wait4(pid, 0)
            took = time.perf_counter() - start
            os.close(source)
            if os.waitstatus_to_exitcode(status) not in (0, 1):
                sys.exit(f"fastest.py: {' '.join(command)} failed")
            times[key].append(took)
    for key, _, _ in commands:
        took = sorted(times[key])
        shown = (took[0], took[len(took) // 2], took[-1]) if spread else (took[0],)
        print(key, *(round(t * 1e6) for t in shown))


if __name__ == "__main__":
    main(sys.argv[1:])
