#!/usr/bin/env python3
"""The goals table of balanced builds: for each preset and build method, the
share of seeds whose world meets each set of criteria, with the median and
99th percentile time of one search, and the share of seeds whose boards no
rearranging could bring to meet them.

    scripts/balance-goals.py [--bench build/bench/hexwright_core_bench]
                             [--filter REGEX] [--from-json FILE]

Runs BM_BalanceGoals (see bench/core_balance_bench.cpp) and prints a Markdown
table; HEXWRIGHT_GOAL_SEEDS=N in the environment asks for fewer seeds a cell.
"""
import argparse
import json
import re
import subprocess
import sys

CRITERIA = [
    "defaults",
    "--max-group 1",
    "--max-corner 10",
    "--min-corner 5",
    "--distinct-numbers",
    "--max-seat-spread 1",
    "--max-group 2 --max-corner 11 --two-twelve-apart",
]
METHODS = ["Random Tiles", "Dice Islands", "Terrain Generator", "Rivers"]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--bench", default="build/bench/hexwright_core_bench")
    parser.add_argument("--filter", default="BM_BalanceGoals")
    parser.add_argument("--from-json", help="read an earlier run's JSON instead of running")
    args = parser.parse_args()
    if args.from_json:
        with open(args.from_json) as source:
            report = json.load(source)
    else:
        # The benchmark names carry the seeds; a filter on them picks the cells.
        run = subprocess.run(
            [args.bench, "--benchmark_filter=" + args.filter, "--benchmark_format=json"],
            check=True, capture_output=True, text=True)
        report = json.loads(run.stdout)
    cells = {}
    for bench in report["benchmarks"]:
        match = re.search(r"preset:(\d+)/method:(\d+)/criteria:(\d+)", bench["name"])
        if not match or "met" not in bench:
            continue
        preset, method, criteria = (int(g) for g in match.groups())
        cells[(preset, method, criteria)] = bench
    print("| preset | method | " + " | ".join(CRITERIA) + " |")
    print("|---" * (2 + len(CRITERIA)) + "|")
    for preset in range(8):
        for method, method_name in enumerate(METHODS):
            row = []
            for criteria in range(len(CRITERIA)):
                bench = cells.get((preset, method, criteria))
                if bench is None:
                    row.append("")
                    continue
                cell = "%.0f %% (%.0f / %.0f ms)" % (100 * bench["met"], bench["median_ms"],
                                                     bench["p99_ms"])
                # Seeds whose every first candidate was proven out of reach.
                if bench.get("out_of_reach", 0) > 0:
                    cell += ", %.0f %% out of reach" % (100 * bench["out_of_reach"])
                row.append(cell)
            if any(row):
                print("| %d | %s | %s |" % (preset, method_name, " | ".join(row)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
