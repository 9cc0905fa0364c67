#!/usr/bin/env python3
"""Digests of what hexwright-cli makes, one line per settings, method and kind.

For the default settings and presets 1 to 7, each with every method, it
takes the sha256 of: the settings text, thousands of worlds with their
statistics, balanced builds, the steps of watched builds, a survey, the
setup sheets and the pictures of a few worlds. Two trees that make the same
worlds print the same lines, so a change meant to keep every world as it was
is checked by comparing the output before and after:

  world_digest.py --cli PATH [--worlds N] [--jobs J] > digests.txt

Prints one line per piece: settings method kind sha256.
"""

import argparse
import concurrent.futures
import hashlib
import os
import subprocess
import sys
import tempfile

METHOD_FIELD, SPEED_FIELD, INSTANT, SLOW = 32, 33, 3, 0
METHODS = 4
PRESETS = range(8)
PICTURED = 3


def run(cli, *arguments):
    result = subprocess.run([cli, *arguments], capture_output=True)
    return b"%d\n" % result.returncode + result.stdout + result.stderr


def settings_text(cli, preset):
    command = [cli, "settings"] + (["--preset", str(preset)] if preset else [])
    return subprocess.run(command, check=True, capture_output=True, text=True).stdout.strip()


def with_fields(text, method, speed):
    fields = text.split(",")
    fields[METHOD_FIELD] = str(method)
    fields[SPEED_FIELD] = str(speed)
    return ",".join(fields)


def pieces(cli, preset, method, worlds):
    """(kind, bytes) of one settings and method."""
    base = settings_text(cli, preset)
    instant = with_fields(base, method, INSTANT)
    slow = with_fields(base, method, SLOW)
    yield "settings", instant.encode()
    built = run(cli, "build", "--settings", instant, "--seed", "7", "--count", str(worlds), "--json")
    yield "worlds", built
    yield "each-seed", run(cli, "build", "--settings", instant, "--seed", "4294967000",
                           "--count", str(worlds // 10), "--each-seed", "--stats")
    yield "balanced", run(cli, "build", "--settings", instant, "--seed", "11", "--count", "20",
                          "--balanced", "--json")
    yield "balanced-strict", run(cli, "build", "--settings", instant, "--seed", "13", "--count", "5",
                                 "--balanced", "--tries", "300", "--max-pip-spread", "2",
                                 "--min-corner", "6", "--distinct-numbers", "--json")
    yield "whole-only", run(cli, "build", "--settings", instant, "--seed", "17", "--count", "5",
                            "--balanced", "--no-rearrange", "--tries", "200", "--two-twelve-apart",
                            "--json")
    yield "steps", b"".join(run(cli, "build", "--settings", slow, "--seed", str(seed), "--steps")
                            for seed in range(20))
    yield "survey", run(cli, "survey", "--settings", instant, "--seed", "19", "--count",
                        str(worlds // 3), "--json")
    codes = [line.split(b'"')[3].decode() for line in built.splitlines()[1:PICTURED + 1]
             if line.startswith(b"{")]
    yield "setup", b"".join(run(cli, "setup", code, "--settings", instant, "--json") for code in codes)
    with tempfile.TemporaryDirectory() as folder:
        picture = os.path.join(folder, "world.png")
        drawn = b""
        for index, code in enumerate(codes):
            options = [["--scale", "1"], ["--scale", "2", "--balance-marks"],
                       ["--scale", "3", "--format", "bmp", "--balance-marks", "--seats", "5"]][index % 3]
            drawn += run(cli, "render", code, "--image", picture, *options)
            with open(picture, "rb") as file:
                drawn += file.read()
        yield "pictures", drawn


def digest(cli, preset, method, worlds):
    return ["%d %d %s %s" % (preset, method, kind, hashlib.sha256(data).hexdigest())
            for kind, data in pieces(cli, preset, method, worlds)]


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--cli", required=True)
    parser.add_argument("--worlds", type=int, default=3000)
    parser.add_argument("--jobs", type=int, default=4)
    args = parser.parse_args(argv)
    cells = [(preset, method) for preset in PRESETS for method in range(METHODS)]
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        for lines in pool.map(lambda cell: digest(args.cli, *cell, args.worlds), cells):
            print("\n".join(lines), flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
