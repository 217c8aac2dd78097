#!/usr/bin/env python3
"""Writes the letters table (assets/Resources/LETTERS.json): score and stars of every letter.

Scores follow how rare a letter is in English text: the most common letter is worth 1 point,
and every halving of the frequency adds about two points. Stars group the scores in three tiers.
python3 tools/levels/generate_letters.py [--out PATH] [--check]
"""
import argparse
import json
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
DEFAULT_OUT = os.path.join(ROOT, "assets", "Resources", "LETTERS.json")

# Approximate share (percent) of each letter in ordinary English prose.
FREQUENCY = {
    "A": 8.2, "B": 1.5, "C": 2.8, "D": 4.3, "E": 12.7, "F": 2.2, "G": 2.0, "H": 6.1, "I": 7.0,
    "J": 0.15, "K": 0.8, "L": 4.0, "M": 2.4, "N": 6.7, "O": 7.5, "P": 1.9, "Q": 0.1, "R": 6.0,
    "S": 6.3, "T": 9.1, "U": 2.8, "V": 1.0, "W": 2.4, "X": 0.15, "Y": 2.0, "Z": 0.07,
}


def score(letter):
    top = max(FREQUENCY.values())
    return max(1, round(2 * math.log2(top / FREQUENCY[letter])))


def stars(points):
    if points <= 3:
        return 1
    if points <= 7:
        return 2
    return 3


def render():
    rows = []
    for letter in sorted(FREQUENCY):
        points = score(letter)
        rows.append({"Letter": letter, "Score": str(points), "Star": str(stars(points))})
    return "[\n" + ",\n".join(json.dumps(r, separators=(",", ":")) for r in rows) + "\n]\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=DEFAULT_OUT)
    parser.add_argument("--check", action="store_true")
    args = parser.parse_args()
    text = render()
    if args.check:
        current = open(args.out, encoding="utf-8").read() if os.path.exists(args.out) else ""
        if current != text:
            sys.exit(f"{args.out} is out of date; run {os.path.relpath(__file__, ROOT)}")
        return
    os.makedirs(os.path.dirname(args.out), exist_ok=True)
    with open(args.out, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)
    print(f"{args.out}: {len(FREQUENCY)} letters")


if __name__ == "__main__":
    main()
