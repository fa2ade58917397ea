#!/usr/bin/env python3
"""Start to exit of two builds of one command, run in turn many times (A, B, A, B...), so that
both see the same load. Prints median wall and CPU time of each and B's ratio to A.

    bench/startup_ab.py RUNS BEFORE_PROGRAM AFTER_PROGRAM [ARGUMENT...]

e.g. bench/startup_ab.py 500 /tmp/old/osascript build/bin/osascript -e 'return 1'
"""
import os
import statistics
import sys
import time


def run_once(argv):
    devnull = os.open(os.devnull, os.O_WRONLY)
    start = time.perf_counter()
    pid = os.posix_spawn(argv[0], argv, os.environ, file_actions=[(os.POSIX_SPAWN_DUP2, devnull, 1)])
    _, status, usage = os.wait4(pid, 0)
    wall = time.perf_counter() - start
    os.close(devnull)
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"{argv[0]} failed")
    return wall * 1000, (usage.ru_utime + usage.ru_stime) * 1000


def load():
    with open("/proc/loadavg") as f:
        return " ".join(f.read().split()[:3])


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    runs = int(sys.argv[1])
    programs = {"before": sys.argv[2], "after": sys.argv[3]}
    arguments = sys.argv[4:]
    times = {name: ([], []) for name in programs}
    load_before = load()
    for _ in range(runs):
        for name, program in programs.items():
            wall, cpu = run_once([program] + arguments)
            times[name][0].append(wall)
            times[name][1].append(cpu)
    print(f"{runs} runs each, interleaved; load average {load_before} before, {load()} after")
    base_wall = statistics.median(times["before"][0])
    base_cpu = statistics.median(times["before"][1])
    print(f"{'build':8} {'wall ms':>8} {'x before':>9} {'cpu ms':>8} {'x before':>9}")
    for name in programs:
        wall = statistics.median(times[name][0])
        cpu = statistics.median(times[name][1])
        print(f"{name:8} {wall:8.2f} {wall / base_wall:9.3f} {cpu:8.2f} {cpu / base_cpu:9.3f}")


if __name__ == "__main__":
    main()
