"""Writes a generator's output files, or with check=True compares them with the committed files.

A generator makes every file through one GeneratedFiles and ends with finish(), which in check mode
names each stale or missing file and exits 1, so the tests fail when committed data is out of date.
"""

import os
import sys


class GeneratedFiles:
    def __init__(self, check, generator):
        self.check = check
        self.generator = generator
        self.stale = []

    def write_bytes(self, path, data):
        path = os.fspath(path)
        if self.check:
            try:
                with open(path, "rb") as current:
                    if current.read() == data:
                        return
            except OSError:
                pass
            self.stale.append(path)
            return
        os.makedirs(os.path.dirname(path) or ".", exist_ok=True)
        with open(path, "wb") as out:
            out.write(data)

    def write_text(self, path, text):
        self.write_bytes(path, text.encode("utf-8"))

    def finish(self):
        if self.stale:
            for path in self.stale:
                print(f"{path} is out of date", file=sys.stderr)
            sys.exit(f"{len(self.stale)} stale files; run {self.generator}")
