#!/usr/bin/env python3
"""`stamp_lines.py PATTERN OUT`: reads a key-event printer's output (wev, xev) from standard
input and writes the time in nanoseconds (CLOCK_REALTIME, as `date +%s%N`) to OUT for each
line that contains PATTERN, as it arrives."""
import sys
import time

pattern, out = sys.argv[1], sys.argv[2]
with open(out, "a", buffering=1) as stamps:
    for line in sys.stdin:
        if pattern in line:
            stamps.write(f"{time.time_ns()}\n")
