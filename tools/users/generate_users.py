#!/usr/bin/env python3
"""Writes the bot identity tables (assets/Resources/USERS/<CODE>.json and USERS/MIX.json).

Every row is an invented player: a first and family name from the country's lists in names.py,
a gender that matches the first name, the country code, and a user name in one of the styles
players pick (name with digits, name with initial, word combinations). Deterministic.
python3 tools/users/generate_users.py [--out DIR] [--check]
"""
import argparse
import json
import os
import sys
import unicodedata

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.dont_write_bytecode = True  # keep the source tree clean
sys.path.insert(0, HERE)
from names import ADJECTIVES, COUNTRIES, NOUNS  # noqa: E402
sys.path.insert(0, os.path.join(HERE, "..", "common"))
from splitmix64 import SplitMix64  # noqa: E402

DEFAULT_OUT = os.path.join(ROOT, "assets", "Resources", "USERS")
SEED = 0x424F5453
ROWS_PER_COUNTRY = 60
MIX_PER_COUNTRY = 12




def ascii_fold(text):
    """User names are typed on any keyboard, so they keep to plain letters."""
    text = text.replace("ı", "i").replace("İ", "I").replace("ß", "ss")
    decomposed = unicodedata.normalize("NFKD", text)
    return "".join(c for c in decomposed if c.isascii() and c.isalnum())


def user_name(rng, first, last, local_words):
    f, l = ascii_fold(first), ascii_fold(last)
    style = rng.below(8)
    if style == 0:
        return f.lower() + str(rng.below(90) + 10)
    if style == 1:
        return f + l[0]
    if style == 2:
        return f.lower() + "_" + l.lower()
    if style == 3:
        return f[0].lower() + l.lower() + str(rng.below(100)).zfill(2)
    if style == 4:
        return rng.pick(ADJECTIVES) + rng.pick(NOUNS) + str(rng.below(900) + 100)
    if style == 5:
        return rng.pick(local_words) + "_" + f.lower()
    if style == 6:
        return f + str(1975 + rng.below(35))
    return rng.pick(local_words).capitalize() + rng.pick(NOUNS)


def make_rows(rng, code, count, taken):
    lists = COUNTRIES[code]
    rows = []
    while len(rows) < count:
        gender = "female" if rng.below(2) else "male"
        first = rng.pick(lists[gender])
        last = rng.pick(lists["last"])
        name = user_name(rng, first, last, lists["words"])
        if name.lower() in taken:
            continue
        taken.add(name.lower())
        rows.append({"user_name": name, "first_name": first, "last_name": last, "gender": gender,
                     "country": code})
    return rows


def build():
    rng = SplitMix64(SEED)
    tables = {}
    taken = set()  # one user name never stands for two bots, not even across tables
    for code in sorted(COUNTRIES):
        tables[code] = make_rows(rng, code, ROWS_PER_COUNTRY, taken)
    mix = []
    for code in sorted(COUNTRIES):
        mix.extend(make_rows(rng, code, MIX_PER_COUNTRY, taken))
    for i in range(len(mix) - 1, 0, -1):
        j = rng.below(i + 1)
        mix[i], mix[j] = mix[j], mix[i]
    tables["MIX"] = mix
    return tables


def render(rows):
    return "[\n" + ",\n".join(json.dumps(r, ensure_ascii=False, separators=(",", ":")) for r in rows) + "\n]\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=DEFAULT_OUT)
    parser.add_argument("--check", action="store_true")
    args = parser.parse_args()
    stale = []
    for code, rows in build().items():
        path = os.path.join(args.out, code + ".json")
        text = render(rows)
        if args.check:
            current = open(path, encoding="utf-8").read() if os.path.exists(path) else ""
            if current != text:
                stale.append(path)
            continue
        os.makedirs(args.out, exist_ok=True)
        with open(path, "w", encoding="utf-8", newline="\n") as f:
            f.write(text)
        print(f"{path}: {len(rows)} bots")
    if stale:
        sys.exit("out of date: " + ", ".join(stale) + f"; run {os.path.relpath(__file__, ROOT)}")


if __name__ == "__main__":
    main()
