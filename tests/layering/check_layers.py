#!/usr/bin/env python3
"""Checks that every #include of the project's own headers points down the layers.

The build already refuses most wrong includes (each layer only sees the include roots of the
layers it links); this check also catches a wrong include in a file that nothing compiles yet.
Run: check_layers.py REPOSITORY_ROOT
"""

import os
import re
import sys

LOWER = ["engine", "framework", "services", "progress", "social", "gameplay"]
# What each top folder may include besides itself: whole layers, or "layer/sub/" prefixes.
ALLOWED = {
    "engine": [],
    "framework": ["engine/"],
    "services": ["engine/", "framework/", "progress/profile/"],
    "progress": ["engine/", "framework/", "services/"],
    "social": ["engine/", "framework/", "services/", "progress/"],
    "gameplay": ["engine/", "framework/", "services/", "progress/", "social/"],
    "app": [layer + "/" for layer in LOWER],
    "tools": [layer + "/" for layer in LOWER],
    # The server shares only the protocol helpers with the client.
    "server": ["social/protocol/"],
}
LAYERS = set(ALLOWED)
INCLUDE = re.compile(r'^\s*#\s*include\s+"(([^"/]+)/[^"]+)"')


def problems_in(root):
    for layer, allowed in ALLOWED.items():
        for folder, _, files in os.walk(os.path.join(root, layer)):
            for name in files:
                if not name.endswith((".h", ".hpp", ".cpp", ".cc")):
                    continue
                path = os.path.join(folder, name)
                with open(path, encoding="utf-8", errors="replace") as source:
                    for number, line in enumerate(source, 1):
                        match = INCLUDE.match(line)
                        if not match:
                            continue
                        included, top = match.group(1), match.group(2)
                        if top not in LAYERS or top == layer:
                            continue
                        if not any(included.startswith(prefix) for prefix in allowed):
                            yield f"{os.path.relpath(path, root)}:{number}: {layer}/ may not include {included}"


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.getcwd()
    problems = list(problems_in(root))
    for problem in problems:
        print(problem)
    print(f"{len(problems)} layering problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
