"""Rules on words shared by the word-list maker and the level generator.

The blocklist rule is the one the table validator (tools/validate) applies to the shipped levels:
a listed word also blocks its plain inflections, and a '*' entry is a fragment blocked anywhere.
"""
import re


def read_word_file(path):
    """Whole words of a list file, lower case; '#' starts a comment line."""
    words = []
    for line in open(path, encoding="utf-8"):
        if not line.startswith("#"):
            words.extend(w.lower() for w in line.split())
    return words


def is_blocked(word, blocked):
    def listed(stem):
        return len(stem) >= 2 and stem in blocked

    if listed(word):
        return True
    for suffix in ("s", "es", "d", "ed", "ing"):
        if len(word) <= len(suffix) or not word.endswith(suffix):
            continue
        stem = word[: -len(suffix)]
        if listed(stem):
            return True
        if suffix not in ("s", "d") and len(stem) >= 3 and stem[-1] == stem[-2] and listed(stem[:-1]):
            return True
        if suffix in ("ing", "ed") and listed(stem + "e"):
            return True
    return any(len(e) > 1 and e[0] == "*" and e[1:] in word for e in blocked)


def inflection_bases(word, known):
    """The words of `known` that `word` is a plural, -ed or -ing form of."""
    candidates = []
    if word.endswith("ies"):
        candidates.append(word[:-3] + "y")
    if word.endswith("es"):
        candidates.append(word[:-2])
    if word.endswith("s") and not word.endswith("ss"):
        candidates.append(word[:-1])
    if word.endswith("ied"):
        candidates.append(word[:-3] + "y")
    if word.endswith("ed"):
        candidates += [word[:-2], word[:-1]]
        if len(word) > 4 and word[-3] == word[-4]:
            candidates.append(word[:-3])
    if word.endswith("ing"):
        candidates += [word[:-3], word[:-3] + "e"]
        if len(word) > 5 and word[-4] == word[-5]:
            candidates.append(word[:-4])
    return [c for c in candidates if c != word and c in known]


LOWER_WORD = re.compile(r"[a-z]+")
