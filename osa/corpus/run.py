#!/usr/bin/env python3
"""Runs every script of the corpus through osascript and osacompile and prints the pass rate by area.

Each <area>/NNN-name.applescript has an NNN-name.expected beside it (see README.md in this folder).
The exit status is 0 whatever the pass rate; it is 2 only when the runner itself cannot work
(missing tools, an unreadable expectation). --strict makes any failing script fail the run.
"""
import argparse
import os
import re
import subprocess
import sys
import resource

TIMEOUT_S = 20
# Out of memory must end a script with an error, not take the machine down with it.
MEMORY_LIMIT = 2 << 30


class Expectation:
    def __init__(self):
        self.status = {0}
        self.compile = None
        self.compile_given = False
        self.stdout = None
        self.stderr = []
        self.args = []
        self.flags = []
        self.via = "e"


def parse_expected(path):
    exp = Expectation()
    with open(path, encoding="utf-8") as f:
        for raw in f.read().split("\n"):
            line = raw.rstrip("\r")
            if not line or line.startswith("#"):
                continue
            key, _, value = line.partition(" ")
            if key == "status":
                exp.status = None if value == "any" else {int(v) for v in value.split("|")}
            elif key == "compile":
                exp.compile = None if value == "any" else int(value)
                exp.compile_given = True
            elif key == "stdout":
                exp.stdout = (exp.stdout or []) + [value]
            elif key == "stdout-empty":
                exp.stdout = []
            elif key == "stderr":
                exp.stderr.append(re.compile(value))
            elif key == "syntax-error":
                exp.status = {1}
                exp.compile = 1
                exp.compile_given = True
                exp.stderr.append(re.compile(r"syntax error: .*\((-27\d\d|-2740|-2741|-2742|-2750|-2753|-2754)\)"))
            elif key == "args":
                exp.args = value.split(" ") if value else []
            elif key == "flags":
                exp.flags = value.split(" ")
            elif key == "via":
                if value not in ("e", "file", "stdin"):
                    raise ValueError(f"{path}: via must be e, file or stdin")
                exp.via = value
            else:
                raise ValueError(f"{path}: unknown key {key!r}")
    if not exp.compile_given and exp.status is not None:
        exp.compile = 1 if exp.status == {1} and any("syntax error" in p.pattern for p in exp.stderr) else 0
    return exp


def limit_memory():
    resource.setrlimit(resource.RLIMIT_AS, (MEMORY_LIMIT, MEMORY_LIMIT))


def environment():
    env = {k: v for k, v in os.environ.items() if not k.startswith("XDG_") and k != "TMPDIR"}
    env.update(KORVANE_OSA_DRY_RUN="1", HOME="/home/korvane", LANG="C.UTF-8", LC_ALL="C.UTF-8", TZ="UTC")
    return env


def run(argv, stdin_bytes=None):
    try:
        p = subprocess.run(argv, input=stdin_bytes or b"", capture_output=True, timeout=TIMEOUT_S,
                           env=environment(), preexec_fn=limit_memory)
        return p.returncode, p.stdout, p.stderr
    except subprocess.TimeoutExpired:
        return "timeout", b"", b""


def check(script, exp, tools):
    with open(script, "rb") as f:
        source = f.read()
    problems = []
    if exp.via == "e" and b"\0" in source:
        problems.append("a NUL byte needs 'via file' or 'via stdin'")
        return problems
    # The product passes scripts with -e; a final line break is not part of what was typed.
    text = source[:-1] if source.endswith(b"\n") else source
    # One argument holds at most 128 KiB on Linux: longer scripts go as a file.
    if exp.via == "e" and len(text) < 128 * 1024:
        target, stdin = ["-e", text], None
    elif exp.via != "stdin":
        target, stdin = [script], None
    else:
        target, stdin = ["-"], source
    status, out, err = run([tools.osascript] + exp.flags + target + exp.args, stdin)
    if status == "timeout":
        problems.append(f"osascript did not finish in {TIMEOUT_S} s")
    elif status < 0:
        problems.append(f"osascript killed by signal {-status}")
    elif exp.status is not None and status not in exp.status:
        problems.append(f"status {status}, expected {'|'.join(map(str, sorted(exp.status)))}")
    if exp.stdout is not None and status != "timeout":
        got = out.decode("utf-8", "replace")
        want = "".join(line + "\n" for line in exp.stdout)
        if got != want:
            problems.append(f"stdout {got!r}, expected {want!r}")
    err_text = err.decode("utf-8", "replace")
    for pattern in exp.stderr:
        if not pattern.search(err_text):
            problems.append(f"stderr {err_text.strip()!r} does not match /{pattern.pattern}/")
    if status != "timeout" and exp.status is not None and exp.status <= {0} and err_text.strip() \
            and not exp.stderr:
        problems.append(f"unexpected stderr {err_text.strip()!r}")
    cstatus, _, cerr = run([tools.osacompile, "-o", os.devnull] + target, stdin)
    if cstatus == "timeout":
        problems.append(f"osacompile did not finish in {TIMEOUT_S} s")
    elif cstatus < 0:
        problems.append(f"osacompile killed by signal {-cstatus}")
    elif exp.compile is not None and cstatus != exp.compile:
        problems.append(f"osacompile status {cstatus}, expected {exp.compile}: "
                        f"{cerr.decode('utf-8', 'replace').strip()}")
    return problems


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser()
    ap.add_argument("--osascript", required=True)
    ap.add_argument("--osacompile", required=True)
    ap.add_argument("--area", action="append", help="only these areas")
    ap.add_argument("--verbose", "-v", action="store_true", help="print each failure's reasons")
    ap.add_argument("--strict", action="store_true", help="exit 1 when any script fails")
    ap.add_argument("--list-failures", help="write the failing scripts' paths to this file")
    tools = ap.parse_args()
    for tool in (tools.osascript, tools.osacompile):
        if not os.access(tool, os.X_OK):
            print(f"runner: {tool} is not an executable", file=sys.stderr)
            return 2
    areas = sorted(d for d in os.listdir(here) if os.path.isdir(os.path.join(here, d)))
    if tools.area:
        areas = [a for a in areas if a in tools.area]
    total_pass = total = 0
    failures = []
    rows = []
    for area in areas:
        folder = os.path.join(here, area)
        scripts = sorted(f for f in os.listdir(folder) if f.endswith(".applescript"))
        passed = 0
        for name in scripts:
            script = os.path.join(folder, name)
            expected = script[:-len(".applescript")] + ".expected"
            try:
                exp = parse_expected(expected)
            except (OSError, ValueError, re.error) as e:
                print(f"runner: {e}", file=sys.stderr)
                return 2
            problems = check(script, exp, tools)
            if problems:
                failures.append((f"{area}/{name}", problems))
            else:
                passed += 1
        rows.append((area, passed, len(scripts)))
        total_pass += passed
        total += len(scripts)
    for path, problems in failures:
        print(f"FAIL {path}")
        if tools.verbose:
            for p in problems:
                print(f"     {p}")
    print(f"{'area':<14}{'passed':>8}{'of':>6}{'rate':>8}")
    for area, passed, count in rows:
        print(f"{area:<14}{passed:>8}{count:>6}{100.0 * passed / max(count, 1):>7.0f}%")
    print(f"{'all':<14}{total_pass:>8}{total:>6}{100.0 * total_pass / max(total, 1):>7.0f}%")
    if tools.list_failures:
        with open(tools.list_failures, "w", encoding="utf-8") as f:
            f.writelines(path + "\n" for path, _ in failures)
    return 1 if tools.strict and failures else 0


if __name__ == "__main__":
    sys.exit(main())
