#!/usr/bin/env python3
"""Measures what a user waits for when the command-line tool makes one
balanced world: the whole process, start to exit, from outside the program,
for each preset and set of criteria, over many seeds; and the tool's start-up
alone (--version).

The cases run in turn, seed by seed, so a busy spell of the machine weighs on
all of them; the median and 99th percentile are shown.

    scripts/measure-process.py [--cli build/src/cli/hexwright-cli] [--seeds 100]
                               [--presets 0,1,7]
"""

import argparse
import os
import statistics
import subprocess
import sys
import time

CRITERIA = {
    "defaults": [],
    "--max-group 1": ["--max-group", "1"],
    "--max-group 2 --max-corner 11 --two-twelve-apart":
        ["--max-group", "2", "--max-corner", "11", "--two-twelve-apart"],
}


def elapsed_ms(command):
    start = time.perf_counter()
    result = subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    took = (time.perf_counter() - start) * 1000
    if result.returncode != 0:
        sys.exit(f"failed: {' '.join(command)}\n{result.stderr}")
    return took


def percentile(values, share):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(share * len(ordered)))]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser.add_argument("--cli", default=os.path.join(root, "build/src/cli/hexwright-cli"))
    parser.add_argument("--seeds", type=int, default=100)
    parser.add_argument("--presets", default="0,1,7")
    arguments = parser.parse_args()
    cli = arguments.cli

    cases = []
    for preset in arguments.presets.split(","):
        # Preset 0 is the window's own defaults, which take no option.
        choice = ["--preset", preset] if preset != "0" else []
        settings = subprocess.run([cli, "settings"] + choice, capture_output=True, text=True,
                                  check=True).stdout.strip()
        for name, extra in CRITERIA.items():
            cases.append((f"preset {preset}, {name}",
                          [cli, "build", "--settings", settings, "--balanced"] + extra))
    cases.append(("--version alone", None))

    times = {name: [] for name, _ in cases}
    for seed in range(1, arguments.seeds + 1):
        for name, command in cases:
            if command is None:
                command = [cli, "--version"]
            else:
                command = command + ["--seed", str(seed)]
            times[name].append(elapsed_ms(command))

    print("| case | median | 99th percentile |")
    print("|---|---|---|")
    for name, _ in cases:
        print(f"| {name} | {statistics.median(times[name]):.1f} ms "
              f"| {percentile(times[name], 0.99):.1f} ms |")
    print(f"\nload average at the end: {os.getloadavg()[0]:.2f}")


if __name__ == "__main__":
    main()
