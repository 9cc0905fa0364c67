#!/usr/bin/env python3
"""Differential test: hexwright-cli against the Python model of the builder.

Generates reproducible random cases (settings texts, seeds, build counts),
runs `hexwright-cli build` and `hexwright-cli settings` on each, and checks
that the world codes, refusals and settings texts match the model exactly.

  compare.py --cli PATH [--cases N] [--first I] [--jobs J] [--max-count K]

Exit status 0 when every case agrees, 1 otherwise.
"""

import argparse
import concurrent.futures
import os
import random
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import hexwright_reference as ref  # noqa: E402

SPEED_NAMES = ["Slow", "Medium", "Fast", "Instant"]
METHOD_NAMES = ["Random Tiles", "Dice Islands", "Terrain Generator", "Rivers"]


def _pick_count(rng, maximum, fallback):
    """A pool count: mostly plenty, sometimes short, rarely out of range."""
    roll = rng.random()
    if roll < 0.03:
        return rng.choice([-1, maximum + 1, maximum + 5])
    if roll < 0.06:
        return fallback
    if roll < 0.15:
        return rng.randint(0, maximum)
    return rng.randint((maximum + 1) // 2, maximum)


def _random_fields(rng):
    fields = []
    sets_choice = [rng.randint(1, 2), rng.randint(0, 2), rng.randint(1, 2),
                   rng.randint(0, 2), rng.randint(0, 1), rng.randint(0, 1)]
    if rng.random() < 0.05:
        sets_choice[rng.randrange(6)] = rng.choice([-1, 0, 3, 7])
    fields += sets_choice
    probe = ref.Settings()
    probe.apply_text(",".join(str(v) for v in fields))
    sel = probe.set_selection()
    for kind in range(1, 8):
        fields.append(_pick_count(rng, ref.land_count_for_sets(sel, kind), 4))
    for value in ref.CHIP_VALUES:
        fields.append(_pick_count(rng, ref.chip_count_for_sets(sel, value), 2))
    for kind in ref.PORT_LIST_KINDS:
        fields.append(_pick_count(rng, ref.port_count_for_sets(sel, kind), 1))
    offered = probe.size_types
    size_type = rng.choice(offered) if rng.random() < 0.95 else rng.choice([-1, 14, 6, 13])
    fields.append(size_type)
    hexes = ref.hex_count_for_size(size_type if size_type in offered else offered[1])
    sea_supply = ref.land_count_for_sets(sel, 0)
    land_total = sum(max(v, 0) for v in fields[6:13])
    roll = rng.random()
    if roll < 0.05:
        tiles = rng.choice([-5, hexes + 1, 200])
    elif roll < 0.1:
        tiles = rng.choice([0, hexes])
    else:
        lo = max(0, hexes - sea_supply)
        hi = max(lo, min(hexes, land_total))
        tiles = rng.randint(lo, hi)
    fields.append(tiles)
    port_supply = sum(max(v, 0) for v in fields[23:29])
    roll = rng.random()
    if roll < 0.05:
        fields.append(rng.choice([-1, port_supply + 1, 99]))
    else:
        fields.append(rng.randint(0, min(port_supply, 30)))
    fields.append(rng.randint(0, 3))  # method
    fields.append(rng.randint(0, 3))  # speed
    fields.append(rng.randint(1, 6))
    fields.append(rng.choice([2, 4, 6, 8, 10, 12, 14, 20, 3, 0]))
    fields.append(rng.choice([0, 2, 4, 6, 8, 10, 12, 14, 20, 3, 1, -1]))
    fields.append(rng.randint(0, 10))
    fields.append(rng.choice([2, 4, 6, 8, 3, 9]))
    fields.append(rng.randint(0, 5))
    fields.append(rng.choice([0, 100, rng.randint(0, 100), rng.randint(0, 100), -1, 101]))
    fields.append(rng.randint(0, 2))
    fields.append(rng.randint(2, 6))
    fields.append(rng.choice([1, 2, 5, 10, 20, rng.randint(1, 20), 0, 21]))
    return fields


def _preset_fields(rng):
    base = ref.Settings()
    base.apply_text("")
    preset = rng.randint(1, 7)
    base.apply_preset(preset)
    fields = [int(v) for v in base.text().split(",")]
    fields[32] = rng.randint(0, 3)
    fields[33] = rng.randint(0, 3)
    fields[41] = rng.randint(0, 2)
    fields[40] = rng.randint(0, 100)
    fields[42] = rng.randint(2, 6)
    fields[43] = rng.randint(1, 20)
    fields[34] = rng.randint(1, 6)
    if rng.random() < 0.3:
        fields[30] = rng.randint(0, ref.hex_count_for_size(fields[29]))
    return fields, preset


def _garbage_text(rng):
    pieces = ["", " ", ",", ",,", "x", "-", "+", "+3", " -2", "7abc", "\t5", "1 2",
              "0", "20", "99", "-99", "3\n", "12"]
    roll = rng.random()
    if roll < 0.3:
        return ",".join(str(rng.randint(-3, 30)) for _ in range(rng.randint(0, 43)))
    if roll < 0.5:
        return ""
    return ",".join(rng.choice(pieces) for _ in range(rng.randint(1, 50)))


# Hand-picked cases that reach rare paths which random cases almost never do:
# (what they exercise, settings text, seed, builds).
FIXED_CASES = [
    ("terrain ties use up the number pool, Instant",
     "1,0,1,0,0,0,4,4,4,4,4,0,0,1,2,2,2,2,2,2,2,1,1,1,1,1,1,1,4,1,17,5,2,3,1,6,6,0,6,0,0,0,2,5",
     15018, 2),
    ("terrain ties use up the number pool, Slow",
     "1,0,1,0,0,0,4,4,4,4,4,0,0,1,2,2,2,2,2,2,2,1,1,1,1,1,1,1,4,1,17,5,2,0,1,6,6,0,6,0,0,0,2,5",
     15018, 2),
    ("terrain ties use up the number pool, same-or-red rule",
     "1,0,1,0,0,0,4,4,4,4,4,0,0,1,2,2,2,2,2,2,2,1,1,1,1,1,1,1,4,1,17,5,2,3,1,6,6,0,6,0,0,2,2,5",
     15018, 1),
    ("rivers grow land with the looser neighbour rule",
     "1,0,1,0,1,0,5,5,5,5,5,2,0,2,3,3,3,3,3,3,3,3,2,1,1,1,1,1,4,10,23,5,3,3,1,6,6,0,6,0,50,0,2,20",
     3, 2),
    ("rivers grow land with the looser neighbour rule, Fast",
     "1,0,1,0,1,0,5,5,5,5,5,2,0,2,3,3,3,3,3,3,3,3,2,1,1,1,1,1,4,10,23,5,3,2,1,6,6,0,6,0,50,0,2,20",
     20, 1),
    ("every river start is already sea",
     "1,0,1,0,1,0,4,4,4,4,4,0,0,1,2,2,2,2,2,3,3,2,1,1,1,1,1,1,4,6,2,3,3,3,1,6,6,0,6,0,50,2,6,20",
     29775, 2),
    ("every river start is already sea, Medium",
     "1,0,1,0,1,0,4,4,4,4,4,0,0,1,2,2,2,2,2,3,3,2,1,1,1,1,1,1,4,6,1,3,3,1,1,6,6,0,6,0,50,2,6,3",
     52087, 2),
    ("only fives under the same-or-red rule: attempts run out",
     "1,0,1,0,0,0,4,4,4,4,4,0,0,0,0,0,3,0,0,0,0,0,0,1,1,1,1,1,4,0,3,4,2,3,1,6,6,0,6,0,50,2,2,5",
     1234, 3),
    ("only reds under the red rule: swaps with earlier hexes",
     "1,0,1,0,0,0,4,4,4,4,4,0,0,0,0,0,0,3,3,0,0,0,0,1,1,1,1,1,4,0,6,4,0,3,1,6,6,0,6,0,50,1,2,5",
     1234, 3),
    ("only reds under the red rule, terrain, Slow",
     "1,0,1,0,0,0,4,4,4,4,4,0,0,0,0,0,0,3,3,0,0,0,0,1,1,1,1,1,4,0,6,4,2,0,1,6,6,0,6,0,50,1,2,5",
     1234, 2),
]


def fixed_case(index):
    label, text, seed, count = FIXED_CASES[index]
    return {"index": index, "label": label, "text": text, "seed": seed,
            "preset": None, "count": count}


def make_case(index):
    rng = random.Random(0x5EED0000 + index)
    kind = rng.random()
    preset = None
    if kind < 0.12:
        text = _garbage_text(rng)
        label = "garbage"
    elif kind < 0.3:
        fields, preset = _preset_fields(rng)
        text = ",".join(str(v) for v in fields)
        label = "preset %d" % preset
    else:
        text = ",".join(str(v) for v in _random_fields(rng))
        label = "random"
    seed = rng.choice([0, 4294967295, rng.randrange(1 << 32), rng.randrange(1 << 32),
                       rng.randrange(32768)])
    return {"index": index, "label": label, "text": text, "seed": seed,
            "preset": preset, "count": None}


def reference_build(text, seed, count):
    settings = ref.Settings()
    settings.apply_text(text)
    world = ref.World(settings, seed)
    codes = []
    for _ in range(count):
        try:
            codes.append(world.build())
        except ref.Refused as refusal:
            return codes, 2, str(refusal)
    return codes, 0, ""


def reference_settings(text, preset=None):
    settings = ref.Settings()
    settings.apply_text(text)
    if preset is not None:
        settings.apply_preset(preset)
    return settings, settings.text()


def run_cli(cli, args):
    done = subprocess.run([cli] + args, capture_output=True, text=True, timeout=600)
    return done.stdout.split(), done.returncode, done.stderr.strip()


def check_case(cli, case, max_count):
    problems = []
    text, seed = case["text"], case["seed"]
    settings, expected_text = reference_settings(text)
    cli_settings = run_cli(cli, ["settings", "--settings=" + text])
    if cli_settings[0] != [expected_text] or cli_settings[1] != 0:
        problems.append("settings text differs\n  reference: %s\n  cli:       %s (exit %d) %s"
                        % (expected_text, " ".join(cli_settings[0]), cli_settings[1],
                           cli_settings[2]))
    if case["preset"] is not None:
        _, preset_text = reference_settings(text, case["preset"])
        cli_preset = run_cli(cli, ["settings", "--settings=" + text,
                                   "--preset", str(case["preset"])])
        if cli_preset[0] != [preset_text]:
            problems.append("preset %d settings differ\n  reference: %s\n  cli:       %s"
                            % (case["preset"], preset_text, " ".join(cli_preset[0])))
    method = settings.method.index()
    # Instant builds share the generator with the window, so several in a row
    # also test how the next build continues from the last one.
    count = case["count"] or 1 + (case["index"] % max_count)
    codes, status, message = reference_build(text, seed, count)
    cli_codes, cli_status, cli_message = run_cli(
        cli, ["build", "--settings=" + text, "--seed", str(seed), "--count", str(count)])
    if status != cli_status or codes != cli_codes or (status and message not in cli_message):
        first = next((i for i, (a, b) in enumerate(zip(codes, cli_codes)) if a != b),
                     min(len(codes), len(cli_codes)))
        problems.append(
            "build differs (count %d, first difference at build %d)\n"
            "  reference (exit %d): %s %s\n  cli       (exit %d): %s %s"
            % (count, first + 1, status, " ".join(codes), message,
               cli_status, " ".join(cli_codes), cli_message))
    return {
        "case": case, "problems": problems, "builds": len(codes), "refused": status == 2,
        "method": method, "speed": settings.speed.index(),
    }


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--cli", required=True, help="path of hexwright-cli")
    parser.add_argument("--cases", type=int, default=300)
    parser.add_argument("--first", type=int, default=0, help="index of the first case")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 1)
    parser.add_argument("--max-count", type=int, default=3,
                        help="builds per case cycle through 1..K")
    args = parser.parse_args()

    cases = [fixed_case(i) for i in range(len(FIXED_CASES))]
    cases += [make_case(i) for i in range(args.first, args.first + args.cases)]
    results = []
    with concurrent.futures.ProcessPoolExecutor(max_workers=args.jobs) as pool:
        futures = [pool.submit(check_case, args.cli, c, args.max_count) for c in cases]
        for future in futures:
            results.append(future.result())

    failed = [r for r in results if r["problems"]]
    for r in failed:
        c = r["case"]
        print("MISMATCH %s case %d (%s): --settings '%s' --seed %d"
              % ("fixed" if c["count"] else "random", c["index"], c["label"], c["text"].replace("\n", "\\n"), c["seed"]))
        for p in r["problems"]:
            print("  " + p.replace("\n", "\n  "))
    builds = sum(r["builds"] for r in results)
    refused = sum(1 for r in results if r["refused"])
    print("%d cases, %d worlds built, %d refusals, %d mismatching cases"
          % (len(results), builds, refused, len(failed)))
    for m in range(4):
        for s in range(4):
            group = [r for r in results if r["method"] == m and r["speed"] == s]
            bad = sum(1 for r in group if r["problems"])
            if group:
                print("  %-17s %-7s %3d cases, %3d mismatching"
                      % (METHOD_NAMES[m], SPEED_NAMES[s], len(group), bad))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
