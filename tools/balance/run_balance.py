#!/usr/bin/env python3
"""Plays sampled levels headless with the autoplayer at several reaction times and seeds, and prints
how the player fares against the bot: wins, bot wins and time-outs, median score and finish time.

Run from the repository after a release build:
    python3 tools/balance/run_balance.py [--binary build/release/app/wordrace] [--jobs N]
        [--delays 1.0,1.5,2.0,2.25,2.5,3.0] [--seeds 2] [--step 25] [--bands 2-100,101-300,...]
        [--markdown docs/balance.md]

Each race is one `wordrace --headless --level N --autoplay --autoplay-delay S --seed K` run with a data
folder of its own (so the profile starts fresh and runs do not share a lock); the run prints one
JSON line with the end, score and seconds. The levels are every --step-th level of each band from
its first, so the same command samples the same levels. The balance table's aims are read from
assets/Resources/BALANCE.json only to be printed beside the results.
"""
import argparse
import concurrent.futures
import json
import os
import statistics
import subprocess
import sys
import tempfile

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
DEFAULT_BINARY = os.path.join(ROOT, "build", "release", "app", "wordrace")
DEFAULT_BANDS = "2-100,101-300,301-500,501-800,801-1260"
# The curve we aim for, in words: what docs/balance.md is checked against.
AIMS = [
    "a 1.5 s player wins nearly all of levels 2 to 100",
    "a 2 s player wins about half of the levels from 500 on",
    "every band has a reaction time that wins about half of it: the race is close for someone",
    "the time a player may take per letter keeps falling as the levels rise",
]


def parse_bands(text):
    bands = []
    for part in text.split(","):
        low, high = part.split("-")
        bands.append((int(low), int(high)))
    return bands


def race(binary, level, delay, seed, timeout):
    with tempfile.TemporaryDirectory(prefix="wr_balance_") as data:
        command = [binary, "--headless", "--level", str(level), "--autoplay", "--autoplay-delay", str(delay),
                   "--seed", str(seed), "--data-dir", data]
        env = dict(os.environ, SDL_AUDIODRIVER="dummy", SDL_VIDEODRIVER="offscreen")
        try:
            done = subprocess.run(command, capture_output=True, text=True, timeout=timeout, env=env)
        except subprocess.TimeoutExpired:
            return {"level": level, "delay": delay, "seed": seed, "end": "Stalled"}
    for line in reversed(done.stdout.splitlines()):
        line = line.strip()
        if line.startswith("{"):
            try:
                result = json.loads(line)
            except ValueError:
                continue
            result.update(delay=delay, seed=seed)
            return result
    tail = (done.stderr or done.stdout).strip().splitlines()[-1:] or ["no output"]
    return {"level": level, "delay": delay, "seed": seed, "end": "Failed", "why": f"exit {done.returncode}: {tail[0]}"}


def median(values):
    return statistics.median(values) if values else float("nan")


def summarise(results, bands, delays):
    rows = []
    for low, high in bands:
        for delay in delays:
            group = [r for r in results if low <= r["level"] <= high and r["delay"] == delay]
            wins = [r for r in group if r["end"] == "PlayerWins"]
            rows.append({
                "band": f"{low}-{high}",
                "delay": delay,
                "races": len(group),
                "wins": len(wins),
                "botWins": sum(r["end"] == "BotWins" for r in group),
                "timeUp": sum(r["end"] == "TimeIsUp" for r in group),
                "failed": sum(r["end"] in ("Failed", "Stalled") for r in group),
                "score": median([r["score"] for r in group if "score" in r]),
                "botScore": median([r["botScore"] for r in group if "botScore" in r]),
                "winSeconds": median([r["seconds"] for r in wins]),
                "allSeconds": median([r["seconds"] for r in group if "seconds" in r]),
            })
    return rows


def render(rows, args, sample_count):
    def number(value, digits=1):
        return "-" if value != value else f"{value:.{digits}f}"

    lines = [
        "| levels | reaction (s) | races | player wins | bot wins | time up | failed | win share | "
        "median score | median bot score | median win time (s) | median race time (s) |",
        "|---|---|---|---|---|---|---|---|---|---|---|---|",
    ]
    for r in rows:
        share = f"{100 * r['wins'] / r['races']:.0f}%" if r["races"] else "-"
        lines.append(f"| {r['band']} | {r['delay']:g} | {r['races']} | {r['wins']} | {r['botWins']} | {r['timeUp']} | "
                     f"{r['failed']} | {share} | {number(r['score'], 0)} | {number(r['botScore'], 0)} | "
                     f"{number(r['winSeconds'])} | {number(r['allSeconds'])} |")
    closest = []
    for band in dict.fromkeys(r["band"] for r in rows):
        group = [r for r in rows if r["band"] == band and r["races"]]
        if group:
            best = min(group, key=lambda r: abs(r["wins"] / r["races"] - 0.5))
            closest.append(f"{band}: {best['delay']:g} s ({100 * best['wins'] / best['races']:.0f}% wins)")
    lines += ["", "Closest race per band (the reaction time whose win share is nearest half): " + "; ".join(closest)]
    header = (f"{sample_count} levels (every {args.step}th of each band), reaction times "
              f"{', '.join(f'{d:g}' for d in args.delay_list)} s, {args.seeds} seed(s) each")
    return header, "\n".join(lines)


def share(results, delay, low, high):
    group = [r for r in results if r["delay"] == delay and low <= r["level"] <= high]
    wins = sum(r["end"] == "PlayerWins" for r in group)
    return f"{wins} of {len(group)} races ({100 * wins / len(group):.0f}%)" if group else "no races"


def write_markdown(path, header, table, command, results, failures):
    balance = json.load(open(os.path.join(ROOT, "assets", "Resources", "BALANCE.json"), encoding="utf-8"))
    curve = ", ".join(f"level {l}: {s:g} s" for l, s in balance["levels"]["botSecondsPerLetter"])
    text = [
        "# Race balance",
        "",
        "How players of several speeds fare against the bot on the shipped tables. Made by the balance",
        "tool (`tools/balance/run_balance.py`, see the README); run it again after changing",
        "`assets/Resources/BALANCE.json` or the level generator, and commit its output here.",
        "",
        "## What we aim for",
        "",
    ] + [f"- {aim}" for aim in AIMS] + [
        "",
        f"The level generator sets each duration so that the bot needs on average these seconds per letter"
        f" (straight lines between): {curve}. The reaction time is the autoplayer's wait before it presses"
        " on a cube; it then drags the cube to the word bar in 0.4 s, and lifts covering cubes aside first.",
        "",
        "## Results",
        "",
        f"Command: `{command}`",
        "",
        header + ".",
        "",
        table,
        "",
        "Against the aims: a 1.5 s player wins " + share(results, 1.5, 2, 100) + " of levels 2 to 100; a 2 s "
        "player wins " + share(results, 2.0, 500, 1260) + " from level 500 on.",
        "",
    ]
    if failures:
        text += ["Runs that ended without a result:", ""] + [f"- level {f['level']}, reaction {f['delay']:g} s, seed "
                                                              f"{f['seed']}: {f['end']} {f.get('why', '')}"
                                                              for f in failures] + [""]
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(text))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--binary", default=DEFAULT_BINARY)
    parser.add_argument("--delays", default="1.0,1.5,2.0,2.25,2.5,3.0")
    parser.add_argument("--seeds", type=int, default=2)
    parser.add_argument("--step", type=int, default=25)
    parser.add_argument("--bands", default=DEFAULT_BANDS)
    parser.add_argument("--jobs", type=int, default=max(1, (os.cpu_count() or 2) // 2))
    parser.add_argument("--timeout", type=float, default=120.0, help="wall seconds one race may take")
    parser.add_argument("--markdown", help="also write the report to this file (docs/balance.md)")
    parser.add_argument("--json", help="also write every race's result line to this file")
    parser.add_argument("--from-json", help="report the result lines of an earlier --json run instead of racing")
    args = parser.parse_args()
    if not args.from_json and not os.access(args.binary, os.X_OK):
        sys.exit(f"{args.binary} not found: build it first (cmake --build build/release --target wordrace)")
    args.delay_list = [float(d) for d in args.delays.split(",")]
    bands = parse_bands(args.bands)
    levels = sorted({level for low, high in bands for level in range(low, high + 1, args.step)})
    jobs = [(level, delay, seed) for level in levels for delay in args.delay_list for seed in range(1, args.seeds + 1)]
    results = []
    if args.from_json:
        results = [json.loads(line) for line in open(args.from_json, encoding="utf-8") if line.strip()]
        jobs = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        futures = [pool.submit(race, args.binary, l, d, s, args.timeout) for l, d, s in jobs]
        for done, future in enumerate(concurrent.futures.as_completed(futures), 1):
            results.append(future.result())
            if sys.stderr.isatty():
                print(f"\r{done}/{len(jobs)} races", end="", file=sys.stderr, flush=True)
    if sys.stderr.isatty():
        print(file=sys.stderr)
    results.sort(key=lambda r: (r["level"], r["delay"], r["seed"]))
    rows = summarise(results, bands, args.delay_list)
    header, table = render(rows, args, len(levels))
    print(header)
    print(table)
    failures = [r for r in results if r["end"] in ("Failed", "Stalled")]
    for f in failures:
        print(f"no result: level {f['level']} reaction {f['delay']:g} seed {f['seed']}: {f['end']} {f.get('why', '')}",
              file=sys.stderr)
    if args.json:
        with open(args.json, "w", encoding="utf-8") as f:
            for r in results:
                f.write(json.dumps(r) + "\n")
    if args.markdown:
        kept, skip = [], False
        for a in sys.argv[1:]:  # the command that races, without where its results were kept or read
            if skip:
                skip = False
            elif a in ("--json", "--from-json"):
                skip = True
            elif not a.startswith(("--json=", "--from-json=")):
                kept.append(a)
        command = "python3 tools/balance/run_balance.py " + " ".join(kept)
        write_markdown(args.markdown, header, table, command.strip(), results, failures)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
