#!/usr/bin/env python3
"""The include-circle check finds a circle through a source file and passes a tree without one."""

import os
import subprocess
import sys
import tempfile

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "check_include_cycles.py")


def write(root, path, *includes):
    full = os.path.join(root, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as out:
        out.write("".join(f'#include "{name}"\n' for name in includes))


def run(root):
    return subprocess.run([sys.executable, CHECK, root], capture_output=True, text=True)


def main():
    with tempfile.TemporaryDirectory() as root:
        # level -> bot through the header, bot -> level only through its source: still a circle
        write(root, "gameplay/level/level.h", "gameplay/bot/bot.h")
        write(root, "gameplay/bot/bot.h")
        write(root, "gameplay/bot/bot.cpp", "gameplay/bot/bot.h", "gameplay/level/level.h")
        write(root, "gameplay/race/race.h", "engine/core/object.h")
        found = run(root)
        assert found.returncode == 1, found.stdout
        assert "circle of 2 units: gameplay/bot/bot, gameplay/level/level" in found.stdout, found.stdout
        assert "gameplay/bot/bot.cpp:2: gameplay/bot/bot -> gameplay/level/level" in found.stdout, found.stdout

        write(root, "gameplay/bot/bot.cpp", "gameplay/bot/bot.h", "gameplay/race/race.h")
        clean = run(root)
        assert clean.returncode == 0, clean.stdout
        assert "0 include circles" in clean.stdout, clean.stdout
    print("include-circle check: ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
