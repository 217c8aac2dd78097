#!/usr/bin/env python3
"""Writes the levels table (assets/Resources/EN.json) from words.txt.

The output is deterministic: the same word list and seed always give the same file.
Run from anywhere:  python3 tools/levels/generate_levels.py [--out PATH] [--check]
--check compares with the file on disk instead of writing it (exit 1 when they differ).
"""
import argparse
import json
import math
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.dont_write_bytecode = True  # keep the source tree clean
sys.path.insert(0, os.path.join(HERE, "..", "common"))
from splitmix64 import SplitMix64  # noqa: E402

DEFAULT_OUT = os.path.join(ROOT, "assets", "Resources", "EN.json")
SEED = 0x57524C56  # fixed so the table never changes by accident
LEVEL_COUNT = 1260
MIN_LEN, MAX_LEN = 3, 10


def read_words(path):
    words = []
    for number, line in enumerate(open(path, encoding="utf-8"), 1):
        if line.startswith("#"):
            continue
        for word in line.split():
            if not re.fullmatch(r"[a-z]+", word) or not MIN_LEN <= len(word) <= MAX_LEN:
                sys.exit(f"{path}:{number}: '{word}' is not a lower-case word of {MIN_LEN} to {MAX_LEN} letters")
            words.append(word)
    return words


def read_blocklist(path):
    blocked = set()
    for line in open(path, encoding="utf-8"):
        if not line.startswith("#"):
            blocked.update(w.lower() for w in line.split())
    return blocked


def level_shape(level, rng):
    """How many words a level has and how long they may be: one short word at first,
    two or three longer words later."""
    if level == 1:
        return 1, 3, 3
    if level <= 30:
        return 1, 3, 4
    if level <= 80:
        return 1, 4, 6
    if level <= 200:
        return 2, 3, 6
    if level <= 450:
        return 2, 4, 7
    if level <= 800:
        return (3 if rng.below(2) else 2), 4, 8
    if level <= 1200:
        return 3, 5, 9
    return 3, 6, 10


def difficulty_factor(level):
    """Average share of the duration the bot needs for its letters when this level is played
    at the same profile level (Easy 0.8, Easy/Medium 0.775, Medium 0.75, Hard 0.6, Veteran 0.5)."""
    if 10 <= level <= 15 or 19 <= level <= 25 or 30 <= level <= 45 or 50 <= level <= 70 or 75 <= level <= 155:
        return 0.5
    if level >= 156:
        return 0.6
    if 46 <= level <= 49 or 71 <= level <= 74:
        return 0.775
    return 0.8


def fastest_share(level):
    """The smallest draw of the bot's wait, as a share of duration / letters: Easy 0.6, Medium 0.5,
    Hard and Veteran 0.4. Levels 46-49 and 71-74 may get a Medium bot."""
    factor = difficulty_factor(level)
    if factor == 0.8:
        return 0.6
    if factor == 0.775:
        return 0.5
    return 0.4


# Even a bot that draws its quickest wait on every letter leaves the player this long per letter.
FASTEST_BOT_SECONDS = 1.8


def bot_seconds_per_letter(level):
    """The pace we want the bot to keep on average: relaxed at first, brisker later, always
    slower than an attentive player who spots the next cube and drops it on the detector."""
    if level <= 300:
        return 3.0 - 0.6 * (level - 2) / 298
    return 2.4 - 0.3 * min(1.0, (level - 300) / 960)


def duration(level, words):
    letters = sum(len(w) for w in words)
    if level == 1:
        # The tutorial bot takes 30 s per letter; the clock outlasts it so an idle player meets the bot.
        return 100
    per_letter = max(bot_seconds_per_letter(level) / difficulty_factor(level),
                     FASTEST_BOT_SECONDS / fastest_share(level))
    return max(15, math.ceil(letters * per_letter))


class Decks:
    """One shuffled deck of words per length; a word comes back only after its whole deck was used."""

    def __init__(self, words, rng):
        self.rng = rng
        self.pools = {}
        for w in words:
            self.pools.setdefault(len(w), []).append(w)
        self.decks = {n: [] for n in self.pools}

    def draw(self, length, avoid):
        deck = self.decks[length]
        for _ in range(2):
            for i in range(len(deck) - 1, -1, -1):
                if deck[i] not in avoid:
                    return deck.pop(i)
            deck[:0] = self._fresh(length)
        raise RuntimeError(f"not enough words of {length} letters")

    def _fresh(self, length):
        fresh = list(self.pools[length])
        self.rng.shuffle(fresh)
        return fresh


def build(words, blocked):
    rng = SplitMix64(SEED)
    kept = sorted(set(w for w in words if w not in blocked))
    decks = Decks(kept, rng)
    recent = []  # words of the last levels, kept out so neighbours never repeat a word
    rows = []
    for level in range(1, LEVEL_COUNT + 1):
        count, low, high = level_shape(level, rng)
        chosen = []
        for _ in range(count):
            length = low + rng.below(high - low + 1)
            chosen.append(decks.draw(length, set(chosen) | set(recent)))
        recent = (recent + chosen)[-30:]
        row = {"Id": str(level), "Word1": chosen[0].upper(), "Word2": "", "Word3": ""}
        if count >= 2:
            row["Word2"] = chosen[1].upper()
        if count >= 3:
            row["Word3"] = chosen[2].upper()
        row["Duration"] = str(duration(level, chosen))
        rows.append(row)
    return rows, len(kept)


def render(rows):
    return "[\n" + ",\n".join(json.dumps(r, ensure_ascii=False, separators=(",", ":")) for r in rows) + "\n]\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=DEFAULT_OUT)
    parser.add_argument("--check", action="store_true")
    args = parser.parse_args()
    words = read_words(os.path.join(HERE, "words.txt"))
    blocked = read_blocklist(os.path.join(HERE, "blocklist.txt"))
    rows, vocabulary = build(words, blocked)
    text = render(rows)
    if args.check:
        current = open(args.out, encoding="utf-8").read() if os.path.exists(args.out) else ""
        if current != text:
            sys.exit(f"{args.out} is out of date; run {os.path.relpath(__file__, ROOT)}")
        return
    os.makedirs(os.path.dirname(args.out), exist_ok=True)
    with open(args.out, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)
    print(f"{args.out}: {len(rows)} levels from {vocabulary} words")


if __name__ == "__main__":
    main()
