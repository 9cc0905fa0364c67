#!/usr/bin/env python3
"""Worlds per second of hexwright-cli next to the Python model of the builder.

Both run as whole processes on the same settings, seed and world count, timed
by the CPU time the process spends (user and system), taking turns so that a
slow spell of the machine falls on both; the worlds they print are compared,
so both did the same work. The count is what the model builds in the given
time. Both build the same worlds because worlds differ a lot in cost: a port
with no place left makes the model draw ten thousand candidates, so its rate
over a few hundred worlds says little of its rate over a few thousand. The
rare worlds where a chip has nowhere to go weigh so much in the model's time
that a count of a few thousand still moves its rate by a tenth from one run
of worlds to the next: hence five seconds a cell by default. Each
side's start-up (a run of one world) is taken off its time. Settings: the
defaults and presets 1 to 7, each with every method.

  compare_speed.py --cli PATH [--seconds S] [--seed N] [--presets 0,1,...]
                   [--methods 0,1,2,3] [--repeat R]

Preset 0 stands for the default settings; methods are numbered as in the
Method list. Prints a Markdown table.
"""

import argparse
import os
import resource
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
MODEL = os.path.join(HERE, "..", "tests", "reference", "hexwright_reference.py")
METHODS = ["Random Tiles", "Dice Islands", "Terrain Generator", "Rivers"]
METHOD_FIELD, SPEED_FIELD, INSTANT = 32, 33, 3
CLI_RUNS_PER_ROUND = 5


def settings_text(cli, preset):
    command = [cli, "settings"] + (["--preset", str(preset)] if preset else [])
    return subprocess.run(command, check=True, capture_output=True, text=True).stdout.strip()


def with_method(text, method):
    fields = text.split(",")
    fields[METHOD_FIELD] = str(method)
    fields[SPEED_FIELD] = str(INSTANT)
    return ",".join(fields)


def children_cpu_seconds():
    usage = resource.getrusage(resource.RUSAGE_CHILDREN)
    return usage.ru_utime + usage.ru_stime


def timed_run(command, count):
    start = children_cpu_seconds()
    result = subprocess.run(command + ["--count", str(count)], check=True,
                            capture_output=True, text=True)
    return children_cpu_seconds() - start, result.stdout.split()


def calibrated_count(command, seconds):
    """Doubles the world count until one run takes the given time; returns the
    count, the time it took and the worlds it printed."""
    count = 1
    while True:
        elapsed, codes = timed_run(command, count)
        if elapsed >= seconds or count >= 1 << 22:
            return count, elapsed, codes
        count *= 2 if elapsed > seconds / 16 else 8


def rates_on_the_same_worlds(model, cli, seconds, repeat):
    """Worlds per second of the model and of the tool over the same worlds,
    start-up taken off, each from its fastest runs: other work on the machine
    only ever slows a run down. The tool's runs are short, so it gets more of
    them. The sides take turns, run after run, so that a slow spell of the
    machine falls on both rather than on one side's runs only."""
    count, first_run, model_codes = calibrated_count(model, seconds)
    model_runs, model_starts, cli_runs, cli_starts = [first_run], [], [], []
    for round_ in range(repeat):
        if round_ > 0:
            model_runs.append(timed_run(model, count)[0])
        model_starts.append(timed_run(model, 1)[0])
        for _ in range(CLI_RUNS_PER_ROUND):
            elapsed, cli_codes = timed_run(cli, count)
            cli_runs.append(elapsed)
            cli_starts.append(timed_run(cli, 1)[0])
    worlds = max(count - 1, 1)
    rates = [worlds / max(min(runs) - min(starts), 1e-6)
             for runs, starts in ((model_runs, model_starts), (cli_runs, cli_starts))]
    return count, rates, (model_codes, cli_codes)


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--cli", required=True)
    parser.add_argument("--seconds", type=float, default=5.0)
    parser.add_argument("--seed", type=int, default=12345)
    parser.add_argument("--presets", default="0,1,2,3,4,5,6,7")
    parser.add_argument("--methods", default="0,1,2,3")
    parser.add_argument("--repeat", type=int, default=3,
                        help="timed runs per side and cell; the fastest counts")
    args = parser.parse_args(argv)

    print("| settings | method | worlds | hexwright-cli worlds/s | ms a world"
          " | Python model worlds/s | ratio |")
    print("|---|---|---|---|---|---|---|")
    mismatches = 0
    for preset in (int(p) for p in args.presets.split(",")):
        base = settings_text(args.cli, preset)
        for method in (int(m) for m in args.methods.split(",")):
            name = METHODS[method]
            text = with_method(base, method)
            options = ["build", "--settings", text, "--seed", str(args.seed)]
            count, (model_rate, cli_rate), (model_codes, cli_codes) = rates_on_the_same_worlds(
                [sys.executable, MODEL] + options, [args.cli] + options, args.seconds, args.repeat)
            same = cli_codes == model_codes
            mismatches += 0 if same else 1
            label = "preset %d" % preset if preset else "default"
            print("| %s | %s | %d | %.0f | %.4f | %.1f | %.0fx%s |" % (
                label, name, count, cli_rate, 1000.0 / cli_rate, model_rate,
                cli_rate / model_rate, "" if same else " (worlds differ!)"), flush=True)
    return 1 if mismatches else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
