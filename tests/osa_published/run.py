#!/usr/bin/env python3
"""Runs the scripts written after the way published Mac scripts are written, and prints the rate by application.

Each script opens with comment lines that say what it is and what Linux should do with it:

    -- application: Spotify                  (what the script drives; the rate is counted by it)
    -- construct: play track with a URI      (the construct it uses, in words)
    -- outcome: runs                         (or: unsupported)
    -- says: …                               (unsupported only: text the one error line holds)
    -- prints: …                             (a line the dry run prints, in order; may repeat)
    -- args: a b                             (arguments after the script)
    -- gap: …                                (a known gap: counted as missed, listed, not a failure)

`runs` means osacompile takes it and osascript ends with status 0; `unsupported` means osacompile
takes it and osascript ends with status 1 and a single execution error line that says the construct
is not supported here. Every script runs in the dry run (KORVANE_OSA_DRY_RUN=1), with no display,
no session bus and a fixed home. The exit status is 1 when any script without a `gap:` line misses
its outcome, or when a script with one meets it (the line is then out of date).
"""
import argparse
import os
import re
import subprocess
import sys

TIMEOUT_S = 20
HEADER = re.compile(r"^--\s*(application|construct|outcome|says|prints|args|gap):\s?(.*)$")


def read_header(path):
    fields = {"prints": [], "says": []}
    with open(path, encoding="utf-8") as f:
        for line in f:
            m = HEADER.match(line.rstrip("\n"))
            if not m:
                if line.startswith("--"):
                    continue
                break
            key, value = m.group(1), m.group(2)
            if key in ("prints", "says"):
                fields[key].append(value)
            else:
                fields[key] = value
    for key in ("application", "construct", "outcome"):
        if key not in fields:
            raise ValueError(f"{path}: no '-- {key}:' line")
    if fields["outcome"] not in ("runs", "unsupported"):
        raise ValueError(f"{path}: outcome must be runs or unsupported")
    return fields


def environment():
    env = {k: v for k, v in os.environ.items()
           if not k.startswith("XDG_") and k not in ("TMPDIR", "DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS")}
    env.update(KORVANE_OSA_DRY_RUN="1", HOME="/home/korvane", LANG="C.UTF-8", LC_ALL="C.UTF-8", TZ="UTC")
    return env


def run(argv):
    try:
        p = subprocess.run(argv, capture_output=True, timeout=TIMEOUT_S, env=environment())
        return p.returncode, p.stdout.decode("utf-8", "replace"), p.stderr.decode("utf-8", "replace")
    except subprocess.TimeoutExpired:
        return "timeout", "", ""


def check(path, fields, tools):
    problems = []
    status, _, err = run([tools.osacompile, "-o", os.devnull, path])
    if status != 0:
        problems.append(f"osacompile gave {status}: {err.strip()}")
        return problems
    args = fields.get("args", "").split() if fields.get("args") else []
    status, out, err = run([tools.osascript, path] + args)
    errors = [line for line in err.splitlines() if "error" in line]
    if status == "timeout" or (isinstance(status, int) and status < 0):
        problems.append(f"osascript {'timed out' if status == 'timeout' else f'ended by signal {-status}'}")
        return problems
    if fields["outcome"] == "runs" and status != 0:
        problems.append(f"status {status}: {err.strip()}")
    if fields["outcome"] == "unsupported":
        if status != 1 or len(errors) != 1 or "not supported" not in errors[0]:
            problems.append(f"expected one 'not supported' line, got status {status}: {err.strip()}")
        for text in fields["says"]:
            if errors and text not in errors[0]:
                problems.append(f"the error line does not say {text!r}: {errors[0]}")
    lines = out.splitlines()
    at = 0
    for wanted in fields["prints"]:
        while at < len(lines) and lines[at] != wanted:
            at += 1
        if at == len(lines):
            problems.append(f"the dry run did not print {wanted!r} (in order); it printed {lines!r}")
            break
        at += 1
    return problems


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser()
    ap.add_argument("--osascript", required=True)
    ap.add_argument("--osacompile", required=True)
    ap.add_argument("--verbose", "-v", action="store_true")
    tools = ap.parse_args()
    for tool in (tools.osascript, tools.osacompile):
        if not os.access(tool, os.X_OK):
            print(f"runner: {tool} is not an executable", file=sys.stderr)
            return 2
    rates = {}
    failures = 0
    missed = 0
    for name in sorted(f for f in os.listdir(here) if f.endswith(".applescript")):
        path = os.path.join(here, name)
        try:
            fields = read_header(path)
        except (OSError, ValueError) as e:
            print(f"runner: {e}", file=sys.stderr)
            return 2
        problems = check(path, fields, tools)
        passed, count = rates.get(fields["application"], (0, 0))
        rates[fields["application"]] = (passed + (not problems), count + 1)
        if fields.get("gap"):
            if problems:
                missed += 1
                print(f"GAP  {name}: {fields['gap']}")
                continue
            problems = ["it now gets its outcome: remove its gap line"]
        if problems:
            failures += 1
            print(f"FAIL {name} ({fields['construct']})")
            for p in problems:
                print(f"     {p}")
        elif tools.verbose:
            print(f"ok   {name}")
    total = sum(c for _, c in rates.values())
    print(f"{'application':<22}{'passed':>8}{'of':>5}")
    for app in sorted(rates, key=str.lower):
        passed, count = rates[app]
        print(f"{app:<22}{passed:>8}{count:>5}")
    got = total - failures - missed
    print(f"{'all':<22}{got:>8}{total:>5}  ({100.0 * got / max(total, 1):.0f}%)")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
