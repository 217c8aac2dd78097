#!/usr/bin/env python3
"""Soak run: plays the game with the autoplayer for a while and watches its memory.

Runs wordrace in a window (under an Xvfb of its own unless --display names one) or headless, with
--autoplay and --stats, samples once per --interval seconds: resident memory (VmRSS of the process),
the races finished so far (result lines on stdout) and the live objects, textures, GL buffers and particles the
game's --stats line reports. At the end it prints a table and a verdict: the run passes when resident
memory at the end is within --tolerance-mb of its size after race --baseline-race, and the live
textures and buffers at the end equal those at that race.

Examples:
  tools/soak/soak.py --game build/release/app/wordrace --minutes 30
  tools/soak/soak.py --game build/release/app/wordrace --races 100 --level 1 --end replay --interval 20
  tools/soak/soak.py --game build/release/app/wordrace --headless --races 300
"""

import argparse
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time

STATS = re.compile(r"objects (\d+), textures (\d+), buffers (\d+)(?:, particles (\d+))?")


class Game:
    """The game process with its output read on two threads."""

    def __init__(self, command, env):
        self.races = 0
        self.race_rss = {}  # race number -> resident memory (kB) when its result line came
        self.counts = None  # (objects, textures, buffers, particles) from the latest stats line
        self.race_counts = {}
        self.errors = []
        self.process = subprocess.Popen(command, env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                        text=True, bufsize=1)
        threading.Thread(target=self._stdout, daemon=True).start()
        threading.Thread(target=self._stderr, daemon=True).start()

    def rss_kb(self):
        try:
            with open(f"/proc/{self.process.pid}/status") as status:
                for line in status:
                    if line.startswith("VmRSS:"):
                        return int(line.split()[1])
        except OSError:
            pass
        return None

    def _stdout(self):
        for line in self.process.stdout:
            if line.startswith("{"):
                self.races += 1
                rss = self.rss_kb()
                if rss is not None:
                    self.race_rss[self.races] = rss
                if self.counts:
                    self.race_counts[self.races] = self.counts

    def _stderr(self):
        for line in self.process.stderr:
            match = STATS.search(line)
            if match:
                self.counts = tuple(int(g) if g is not None else None for g in match.groups())
            elif line.startswith("wordrace:") or "[error]" in line:
                self.errors.append(line.rstrip())


def start_xvfb(display):
    xvfb = shutil.which("Xvfb")
    if not xvfb:
        sys.exit("soak: Xvfb is needed for a windowed run (apt-get install xvfb), or pass --headless")
    server = subprocess.Popen([xvfb, display, "-screen", "0", "1280x1024x24"], stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL)
    time.sleep(1.0)
    if server.poll() is not None:
        sys.exit(f"soak: Xvfb could not start on {display}")
    return server


def mb(kb):
    return "-" if kb is None else f"{kb / 1024:.1f}"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--game", default="build/release/app/wordrace", help="the wordrace executable")
    parser.add_argument("--headless", action="store_true", help="run headless instead of in a window")
    parser.add_argument("--display", help="an X display to use (default: an Xvfb started on :97)")
    parser.add_argument("--minutes", type=float, default=0, help="stop after this many minutes")
    parser.add_argument("--races", type=int, default=0, help="stop after this many races")
    parser.add_argument("--interval", type=float, default=60, help="seconds between samples")
    parser.add_argument("--level", type=int, default=1, help="the level to start at")
    parser.add_argument("--end", default="replay", choices=["home", "replay", "next"],
                        help="what the autoplayer presses on the end screen")
    parser.add_argument("--delay", type=float, default=0.3, help="the autoplayer's reaction time")
    parser.add_argument("--baseline-race", type=int, default=10, help="the race the verdict compares with")
    parser.add_argument("--tolerance-mb", type=float, default=2.0, help="allowed growth after the baseline")
    parser.add_argument("--report-races", default="10,50,100", help="races whose memory the summary names")
    args = parser.parse_args()
    if args.minutes <= 0 and args.races <= 0:
        args.minutes = 30

    data = tempfile.mkdtemp(prefix="wordrace-soak-")
    command = [args.game, "--autoplay", "--stats", "--data-dir", data, "--level", str(args.level),
               "--autoplay-end", args.end, "--autoplay-delay", str(args.delay)]
    if args.races > 0:
        command += ["--races", str(args.races)]
    env = dict(os.environ)
    xvfb = None
    if args.headless:
        command.append("--headless")
    else:
        if args.display:
            env["DISPLAY"] = args.display
        else:
            xvfb = start_xvfb(":97")
            env["DISPLAY"] = ":97"

    started = time.monotonic()
    game = Game(command, env)
    samples = []

    def sample():
        samples.append(((time.monotonic() - started) / 60, game.races, game.rss_kb(), game.counts))

    stop = False

    def on_signal(*_):
        nonlocal stop
        stop = True

    signal.signal(signal.SIGINT, on_signal)
    next_sample = started + args.interval
    while not stop and game.process.poll() is None:
        if args.minutes > 0 and time.monotonic() - started >= args.minutes * 60:
            break
        if time.monotonic() >= next_sample:
            sample()
            next_sample += args.interval
        time.sleep(0.2)
    if game.process.poll() is None:
        sample()
        game.process.send_signal(signal.SIGTERM)
    try:
        code = game.process.wait(timeout=20)
    except subprocess.TimeoutExpired:
        game.process.kill()
        code = game.process.wait()
    if xvfb:
        xvfb.terminate()
        xvfb.wait()
    shutil.rmtree(data, ignore_errors=True)

    print(f"{'minute':>7} {'races':>6} {'RSS MB':>8} {'objects':>8} {'textures':>9} {'buffers':>8} "
          f"{'particles':>9}")
    for minute, races, rss, counts in samples:
        o, t, b, p = ("-" if c is None else c for c in counts) if counts else ("-",) * 4
        print(f"{minute:7.1f} {races:6d} {mb(rss):>8} {o:>8} {t:>9} {b:>8} {p:>9}")
    print(f"races: {game.races}, exit code {code}, RSS after races: " + ", ".join(
        f"{r}: {mb(game.race_rss.get(r))} MB" for r in (int(x) for x in args.report_races.split(","))
        if r in game.race_rss))
    for error in game.errors[:5]:
        print(f"game said: {error}")

    base = args.baseline_race
    if base not in game.race_rss or game.races <= base:
        print(f"verdict: UNDECIDED (the run ended before race {base + 1})")
        return 2
    last = max(game.race_rss)
    # Resident memory swings by a few MB within a race (scene changes, the driver's buffers): compare the
    # median of the three samples from the baseline race on with the median of the last three.
    after_base = [rss for _, races, rss, _ in samples if races >= base and rss is not None]
    if len(after_base) >= 6:
        start_kb = sorted(after_base[:3])[1]
        end_kb = sorted(after_base[-3:])[1]
    else:
        start_kb, end_kb = game.race_rss[base], game.race_rss[last]
    growth = (end_kb - start_kb) / 1024
    per_race = growth / (last - base)
    problems = []
    if growth > args.tolerance_mb:
        problems.append(f"resident memory grew {growth:.1f} MB from race {base} to race {last} "
                        f"({per_race * 1000:.0f} kB per race)")
    if base in game.race_counts and last in game.race_counts:
        t0, b0 = game.race_counts[base][1:3]
        t1, b1 = game.race_counts[last][1:3]
        if (t1, b1) != (t0, b0):
            problems.append(f"textures {t0} -> {t1}, buffers {b0} -> {b1}")
    if code not in (0, -signal.SIGTERM) and args.races > 0:
        problems.append(f"the game exited with {code}")
    if problems:
        print("verdict: GROWTH: " + "; ".join(problems))
        return 1
    print(f"verdict: FLAT: {growth:+.1f} MB from race {base} to race {last} (within {args.tolerance_mb} MB)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
