#!/usr/bin/env python3
"""Writes assets/Resources/CountryNames.txt from Debian's iso-codes package.

One line per ISO 3166-1 country, sorted by code: the alpha-2 code, a tab, the English name, and,
where the package has a Turkish translation, a tab and the Turkish name. The English name is the
common name when the standard gives one ("Bolivia" rather than "Bolivia, Plurinational State of").
python3 tools/countries/make_country_names.py [--iso-codes DIR] [--locale DIR] [--out FILE] [--check]
"""
import argparse
import gettext
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
DEFAULT_OUT = os.path.join(ROOT, "assets", "Resources", "CountryNames.txt")
DOMAIN = "iso_3166-1"


def english_name(entry):
    return entry.get("common_name") or entry["name"]


def turkish_name(translation, entry):
    # The catalogue is keyed by the standard's own English texts.
    for key in (entry.get("common_name"), entry["name"]):
        if key:
            text = translation.gettext(key)
            if text != key:
                return text
    return ""


def build(iso_codes_dir, locale_dir):
    with open(os.path.join(iso_codes_dir, "json", DOMAIN + ".json"), encoding="utf-8") as f:
        entries = json.load(f)["3166-1"]
    try:
        translation = gettext.translation(DOMAIN, localedir=locale_dir, languages=["tr"])
    except OSError:
        translation = gettext.NullTranslations()
    lines = []
    for entry in sorted(entries, key=lambda e: e["alpha_2"]):
        fields = [entry["alpha_2"], english_name(entry)]
        turkish = turkish_name(translation, entry)
        if turkish:
            fields.append(turkish)
        for field in fields:
            if "\t" in field or "\n" in field:
                raise SystemExit("make_country_names: unexpected tab or line feed in " + repr(field))
        lines.append("\t".join(fields))
    return "\n".join(lines) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--iso-codes", default="/usr/share/iso-codes")
    parser.add_argument("--locale", default="/usr/share/locale")
    parser.add_argument("--out", default=DEFAULT_OUT)
    parser.add_argument("--check", action="store_true", help="fail when the committed file is stale")
    args = parser.parse_args()
    text = build(args.iso_codes, args.locale)
    if args.check:
        try:
            with open(args.out, encoding="utf-8") as f:
                current = f.read()
        except OSError:
            current = None
        if current != text:
            print(args.out + " is stale: run tools/countries/make_country_names.py", file=sys.stderr)
            return 1
        return 0
    with open(args.out, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main())
