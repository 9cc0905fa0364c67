#!/usr/bin/env python3
"""Measures what a player waits for when the command-line tool draws a world:
the whole process, start to exit, for a PNG at several scales and a PDF, with
its peak memory (maximum resident set size), from outside the program. The
user CPU seconds (all threads) are shown too: on a shared machine they say
more than the wall time, which other work stretches.

Each case runs several times in turn with the others, so a busy spell of the
machine weighs on all of them; the median time and the largest peak are shown.

    scripts/measure-render.py [--cli build/src/cli/hexwright-cli] [--runs 5] [--code CODE]
"""

import argparse
import os
import re
import statistics
import subprocess
import sys
import tempfile

CASES = [("scale 1 PNG", ["--scale", "1"], "png"),
         ("scale 2 PNG", ["--scale", "2"], "png"),
         ("scale 3 PNG", ["--scale", "3"], "png"),
         ("scale 4 PNG", ["--scale", "4"], "png"),
         ("scale 8 PNG", ["--scale", "8"], "png"),
         ("PDF (drawn at 4)", [], "pdf")]


def run_once(command):
    result = subprocess.run(["/usr/bin/time", "-f", "%e %U %M"] + command,
                            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    if result.returncode != 0:
        sys.exit(f"failed: {' '.join(command)}\n{result.stderr}")
    seconds, user, kilobytes = re.findall(r"^([0-9.]+) ([0-9.]+) ([0-9]+)$", result.stderr,
                                          re.M)[-1]
    return float(seconds), float(user), int(kilobytes) / 1024


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser.add_argument("--cli", default=os.path.join(root, "build/src/cli/hexwright-cli"))
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--code", help="world code to draw (default: a fresh default world)")
    args = parser.parse_args()
    code = args.code or subprocess.run([args.cli, "build", "--seed", "1"], check=True,
                                       capture_output=True, text=True).stdout.split()[0]
    times = {name: [] for name, _, _ in CASES}
    users = {name: [] for name, _, _ in CASES}
    peaks = {name: 0.0 for name, _, _ in CASES}
    with tempfile.TemporaryDirectory() as scratch:
        for _ in range(args.runs):
            for name, options, suffix in CASES:
                image = os.path.join(scratch, f"world.{suffix}")
                seconds, user, megabytes = run_once([args.cli, "render", code, "--image", image]
                                              + options)
                times[name].append(seconds)
                users[name].append(user)
                peaks[name] = max(peaks[name], megabytes)
    print(f"| output | time (median of {args.runs}) | user CPU (median) | peak memory |")
    print("|---|---|---|---|")
    for name, _, _ in CASES:
        print(f"| {name} | {statistics.median(times[name]):.2f} s "
              f"| {statistics.median(users[name]):.2f} s | {peaks[name]:.0f} MB |")


if __name__ == "__main__":
    main()
