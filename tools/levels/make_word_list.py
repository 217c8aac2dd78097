#!/usr/bin/env python3
"""Writes words.txt, the level generator's word source, from the SCOWL word lists.

SCOWL (Spell Checker Oriented Word Lists, Debian package `scowl`, /usr/share/dict/scowl) grades
English words by how common they are: size 10 holds the most common words, 20 the next. We take the
spellings shared by every English variant (the english-words.* files) of sizes 10 and 20, keep
lower-case words of 3 to 10 letters, drop plurals and -ed/-ing forms whose base word is also listed,
then everything the blocklist blocks and the hand-checked exclusions in exclude.txt.

Run:  python3 tools/levels/make_word_list.py [--scowl DIR] [--check]
--check compares with words.txt instead of writing it (exit 1 when they differ). The level
generator reads only the committed words.txt, so neither it nor the tests need SCOWL installed.
"""
import argparse
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True  # keep the source tree clean
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "common"))
from generated_files import GeneratedFiles  # noqa: E402
from wordrules import LOWER_WORD, inflection_bases, is_blocked, read_word_file  # noqa: E402

SIZES = (10, 20)
MIN_LEN, MAX_LEN = 3, 10
OUT = os.path.join(HERE, "words.txt")
LINE_WIDTH = 100


def read_scowl(folder):
    graded = {}
    for size in SIZES:
        path = os.path.join(folder, f"english-words.{size}")
        if not os.path.exists(path):
            sys.exit(f"{path} not found: install the Debian package scowl, or pass --scowl DIR")
        for line in open(path, encoding="latin-1"):
            word = line.strip()
            if LOWER_WORD.fullmatch(word) and MIN_LEN <= len(word) <= MAX_LEN:
                graded.setdefault(word, size)
    return graded


def select(graded, blocked, excluded):
    known = set(graded)
    kept = {}
    for word, size in graded.items():
        if inflection_bases(word, known) or is_blocked(word, blocked) or word in excluded:
            continue
        kept[word] = size
    return kept


def render(kept):
    lines = [
        "# The level generator's word source. Made by make_word_list.py from SCOWL (sizes 10 and 20 of",
        "# the spellings shared by every English variant), less the blocklist and exclude.txt: edit those",
        "# and run it again rather than this file. '## size N' starts the words of SCOWL size N.",
    ]
    for size in SIZES:
        lines.append(f"## size {size}")
        line = ""
        for word in sorted(w for w, s in kept.items() if s == size):
            if line and len(line) + 1 + len(word) > LINE_WIDTH:
                lines.append(line)
                line = ""
            line = f"{line} {word}" if line else word
        if line:
            lines.append(line)
    return "\n".join(lines) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--scowl", default="/usr/share/dict/scowl")
    parser.add_argument("--check", action="store_true")
    args = parser.parse_args()
    blocked = set(read_word_file(os.path.join(HERE, "blocklist.txt")))
    excluded = set(read_word_file(os.path.join(HERE, "exclude.txt")))
    kept = select(read_scowl(args.scowl), blocked, excluded)
    output = GeneratedFiles(args.check, "python3 tools/levels/make_word_list.py")
    output.write_text(OUT, render(kept))
    output.finish()
    if not args.check:
        print(f"{OUT}: {len(kept)} words")


if __name__ == "__main__":
    main()
