#!/usr/bin/env python3
"""Writes the levels table (assets/Resources/EN.json) from words.txt and the balance table.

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
from generated_files import GeneratedFiles  # noqa: E402
from splitmix64 import SplitMix64  # noqa: E402

sys.path.insert(0, HERE)
from wordrules import is_blocked, read_word_file  # noqa: E402

DEFAULT_OUT = os.path.join(ROOT, "assets", "Resources", "EN.json")
BALANCE = os.path.join(ROOT, "assets", "Resources", "BALANCE.json")
SEED = 0x57524C56  # fixed so the table never changes by accident
LEVEL_COUNT = 1260
MIN_LEN, MAX_LEN = 3, 10


def read_words(path):
    """The word source as {word: SCOWL size}; '## size N' lines start the words of size N."""
    words = {}
    size = None
    for number, line in enumerate(open(path, encoding="utf-8"), 1):
        if line.startswith("## size "):
            size = int(line.split()[2])
            continue
        if line.startswith("#"):
            continue
        for word in line.split():
            if size is None or not re.fullmatch(r"[a-z]+", word) or not MIN_LEN <= len(word) <= MAX_LEN:
                sys.exit(f"{path}:{number}: '{word}' is not a lower-case word of {MIN_LEN} to {MAX_LEN} letters "
                         "under a '## size N' line")
            words.setdefault(word, size)
    return words


def level_shape(level, rng):
    """How many words a level has and how long they may be: one short word at first, then more and
    longer words as the levels rise."""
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
        # three words ever more often
        return (3 if rng.below(350) < level - 450 else 2), 4, 8
    if level <= 1000:
        return 3, 5, 8
    if level <= 1130:
        return 3, 5, 9
    return 3, 6, 10


class Balance:
    """The parts of the balance table the generator needs (assets/Resources/BALANCE.json)."""

    def __init__(self, path):
        table = json.load(open(path, encoding="utf-8"))
        bot = table["botDifficulty"]
        self.bands = bot["bands"]
        self.overrides = bot["overrides"]
        self.paces = table["botPaces"]
        levels = table["levels"]
        self.curve = levels["botSecondsPerLetter"]
        self.fastest = levels["fastestBotSecondsPerLetter"]
        self.min_duration = levels["minDurationSeconds"]
        self.tutorial_duration = levels["tutorialDurationSeconds"]
        self.hand_level = table["tutorialLevels"]["hand"]

    @staticmethod
    def _contains(band, level):
        return band.get("from", level) <= level <= band.get("to", level)

    def difficulties(self, level):
        """[(difficulty, chance)] of a level played at the same profile level."""
        for band in self.overrides:
            if self._contains(band, level):
                return [(band["difficulty"], 1.0)]
        for band in self.bands:
            if self._contains(band, level):
                if "rollAbove" in band:
                    above = (100 - band["rollAbove"]) / 101  # rolls 0..100
                    return [(band["difficulty"], 1 - above), (band["difficultyAbove"], above)]
                return [(band["difficulty"], 1.0)]
        raise ValueError(f"no difficulty band holds level {level}")

    def mean_share(self, level):
        """The bot's average wait per letter as a share of duration / letters."""
        return sum(chance * (self.paces[d]["min"] + self.paces[d]["max"]) / 2 for d, chance in self.difficulties(level))

    def quickest_share(self, level):
        return min(self.paces[d]["min"] for d, _ in self.difficulties(level))

    def seconds_per_letter(self, level):
        """The bot's average pace we aim for: straight lines between the table's points."""
        points = self.curve
        if level <= points[0][0]:
            return points[0][1]
        for (l0, s0), (l1, s1) in zip(points, points[1:]):
            if level <= l1:
                return s0 + (s1 - s0) * (level - l0) / (l1 - l0)
        return points[-1][1]


def duration(balance, level, words):
    if level <= balance.hand_level:
        # The tutorial bot takes 30 s per letter; the clock outlasts it so an idle player meets the bot.
        return balance.tutorial_duration
    letters = sum(len(w) for w in words)
    per_letter = max(balance.seconds_per_letter(level) / balance.mean_share(level),
                     balance.fastest / balance.quickest_share(level))
    return max(balance.min_duration, math.ceil(letters * per_letter))


class Decks:
    """The unused words of each length, most common first (SCOWL size 10, then 20), shuffled within a
    size. A word comes back only once every word of the lengths a level allows has been used."""

    def __init__(self, words, rng):
        self.rng = rng
        self.words = words
        self.decks = {}
        for length in sorted({len(w) for w in words}):
            self.decks[length] = self._fresh(length)
        self.repeats = 0

    def _fresh(self, length):
        deck = []
        for size in sorted({s for w, s in self.words.items() if len(w) == length}):
            group = sorted(w for w, s in self.words.items() if len(w) == length and s == size)
            self.rng.shuffle(group)
            deck += group
        deck.reverse()  # pop() takes from the end: the most common words come first
        return deck

    def draw(self, length, low, high, avoid):
        # the length asked for, else the nearest allowed length that still has unused words
        for candidate in sorted(range(low, high + 1), key=lambda n: (abs(n - length), n)):
            deck = self.decks.get(candidate, [])
            for i in range(len(deck) - 1, -1, -1):
                if deck[i] not in avoid:
                    return deck.pop(i)
        # every allowed word was used: start the asked length over
        self.repeats += 1
        self.decks[length] = self._fresh(length)
        deck = self.decks[length]
        for i in range(len(deck) - 1, -1, -1):
            if deck[i] not in avoid:
                return deck.pop(i)
        raise RuntimeError(f"not enough words of {length} letters")


def build(words, blocked, balance):
    rng = SplitMix64(SEED)
    kept = {w: s for w, s in words.items() if not is_blocked(w, blocked)}
    decks = Decks(kept, rng)
    recent = []  # words of the last levels, kept out so neighbours never repeat a word
    rows = []
    for level in range(1, LEVEL_COUNT + 1):
        count, low, high = level_shape(level, rng)
        chosen = []
        for _ in range(count):
            length = low + rng.below(high - low + 1)
            chosen.append(decks.draw(length, low, high, set(chosen) | set(recent)))
        recent = (recent + chosen)[-30:]
        row = {"Id": str(level), "Word1": chosen[0].upper(), "Word2": "", "Word3": ""}
        if count >= 2:
            row["Word2"] = chosen[1].upper()
        if count >= 3:
            row["Word3"] = chosen[2].upper()
        row["Duration"] = str(duration(balance, level, chosen))
        rows.append(row)
    return rows, len(kept), decks.repeats


def render(rows):
    return "[\n" + ",\n".join(json.dumps(r, ensure_ascii=False, separators=(",", ":")) for r in rows) + "\n]\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=DEFAULT_OUT)
    parser.add_argument("--check", action="store_true")
    args = parser.parse_args()
    words = read_words(os.path.join(HERE, "words.txt"))
    blocked = set(read_word_file(os.path.join(HERE, "blocklist.txt")))
    balance = Balance(BALANCE)
    rows, vocabulary, repeats = build(words, blocked, balance)
    output = GeneratedFiles(args.check, "python3 tools/levels/generate_levels.py")
    output.write_text(args.out, render(rows))
    output.finish()
    if not args.check:
        print(f"{args.out}: {len(rows)} levels from {vocabulary} words; {repeats} words had to come back")


if __name__ == "__main__":
    main()
