#!/usr/bin/env python3
"""Pairs send times with script start times (both in nanoseconds, one a line) and prints
the delays: `latency.py NAME SENT STARTED [DELAYS]` prints one line of figures in
milliseconds, and writes the delays, one a line, to DELAYS when given.
`latency.py --ratios NAME=DELAYS...` prints each one's median and p99, and their ratios
to the first one's."""
import bisect
import statistics
import sys


def read_times(path):
    with open(path) as lines:
        return sorted(int(line) for line in lines if line.strip())


def percentile(values, share):
    return values[min(len(values) - 1, int(round(share * (len(values) - 1))))]


def read_delays(path):
    with open(path) as lines:
        return sorted(float(line) for line in lines if line.strip())


def print_ratios(pairs):
    named = [(name, read_delays(path)) for name, path in (pair.split("=", 1) for pair in pairs)]
    named = [(name, delays) for name, delays in named if delays]
    if not named:
        return
    base_name, base = named[0]
    for name, delays in named:
        line = (f"{name}, all {len(delays)} notes: median {statistics.median(delays):.2f} "
                f"p99 {percentile(delays, 0.99):.2f} ms")
        if name != base_name:
            line += (f"; vs {base_name}: median {statistics.median(delays) / statistics.median(base):.2f}x, "
                     f"p99 {percentile(delays, 0.99) / percentile(base, 0.99):.2f}x")
        print(line)


def main():
    if sys.argv[1] == "--ratios":
        print_ratios(sys.argv[2:])
        return
    name, sent_path, started_path = sys.argv[1:4]
    delays_path = sys.argv[4] if len(sys.argv) > 4 else None
    sent = read_times(sent_path)
    started = read_times(started_path)
    matched = {}
    if len(started) == len(sent):
        # Every note ran its command; the n-th command to start belongs to the n-th note.
        matched = {at: (start - send) / 1e6 for at, (send, start) in enumerate(zip(sent, started))}
    else:
        # Some did not: each command belongs to the last note sent before it started, as
        # the pace leaves more time between two notes than a receiver normally takes.
        for start in started:
            at = bisect.bisect_right(sent, start) - 1
            if at >= 0 and at not in matched:
                matched[at] = (start - sent[at]) / 1e6
    delays = sorted(matched.values())
    if delays_path:
        with open(delays_path, "w") as out:
            out.writelines(f"{delay:.4f}\n" for delay in delays)
    if not delays:
        print(f"{name}: no script ran (sent {len(sent)})")
        return
    print(f"{name}: sent {len(sent)} ran {len(started)} lost {len(sent) - len(matched)} "
          f"median {statistics.median(delays):.2f} p95 {percentile(delays, 0.95):.2f} "
          f"p99 {percentile(delays, 0.99):.2f} max {delays[-1]:.2f} ms")


if __name__ == "__main__":
    main()
