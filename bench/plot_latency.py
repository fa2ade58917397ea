#!/usr/bin/env python3
"""Draws end-to-end latency distributions (bench/e2e/run.sh with PLOT=FILE.png):
`plot_latency.py OUT.png [--what=TEXT] NAME=DELAYS...`, DELAYS holding one delay in ms a line;
TEXT names what the delay runs to (by default "Note On sent to script started").
Left: the share of notes whose script had started by a given delay; right: histograms."""
import statistics
import sys

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402

LABELS = {
    "floor": "floor (bare RtMidi + sh -c)",
    "handoff": "floor, handed to a thread",
    "korvane": "Korvane",
    "diy": "do-it-yourself Python",
    "cdiy": "do-it-yourself C++",
    "cdiy_handoff": "do-it-yourself C++, handed to a thread",
    "cdiy_spare": "do-it-yourself C++, handed to a thread and a fresh process",
}


def read_delays(path):
    with open(path) as lines:
        return sorted(float(line) for line in lines if line.strip())


def main():
    out = sys.argv[1]
    series = []
    what = "Note On sent to script started"
    for argument in sys.argv[2:]:
        if argument.startswith("--what="):
            what = argument[len("--what="):]
            continue
        name, path = argument.split("=", 1)
        series.append((name, read_delays(path)))
    figure, (cdf, hist) = plt.subplots(1, 2, figsize=(12, 4.5))
    top = max(statistics.quantiles(delays, n=100)[98] for _, delays in series if len(delays) > 1) * 1.3
    for name, delays in series:
        label = f"{LABELS.get(name, name)}: median {statistics.median(delays):.1f} ms"
        shares = [(i + 1) / len(delays) for i in range(len(delays))]
        cdf.step(delays, shares, where="post", label=label)
        hist.hist([d for d in delays if d <= top], bins=60, range=(0, top), histtype="step", label=label)
    cdf.set_xlim(0, top)
    cdf.set_xlabel(what + " (ms)")
    cdf.set_ylabel("share of notes")
    cdf.grid(alpha=0.3)
    cdf.legend(loc="lower right", fontsize=8)
    hist.set_xlabel(what + " (ms)")
    hist.set_ylabel("notes")
    hist.grid(alpha=0.3)
    figure.tight_layout()
    figure.savefig(out, dpi=110)


if __name__ == "__main__":
    main()
