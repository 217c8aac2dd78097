#!/usr/bin/env python3
"""Finds include circles among the race's own files.

A header and its source file are one unit; unit A depends on unit B when a file of A includes B's
header. Every circle (a strongly connected group of two or more units) is printed with the includes
that close it. Run: check_include_cycles.py REPOSITORY_ROOT [FOLDER]   (FOLDER defaults to gameplay)
"""

import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def units(root, folder):
    """unit name -> {included unit: first 'file:line' that includes it}"""
    graph = {}
    for directory, _, files in os.walk(os.path.join(root, folder)):
        for name in sorted(files):
            if not name.endswith((".h", ".cpp")):
                continue
            path = os.path.join(directory, name)
            unit = os.path.splitext(os.path.relpath(path, root))[0]
            edges = graph.setdefault(unit, {})
            with open(path, encoding="utf-8", errors="replace") as source:
                for number, line in enumerate(source, 1):
                    match = INCLUDE.match(line)
                    if not match or not match.group(1).startswith(folder + "/"):
                        continue
                    target = os.path.splitext(match.group(1))[0]
                    if target != unit:
                        edges.setdefault(target, f"{os.path.relpath(path, root)}:{number}")
    return graph


def circles(graph):
    """Tarjan's strongly connected components of two or more units, each sorted."""
    index, low, on_stack, stack, found = {}, {}, set(), [], []
    counter = [0]

    def visit(unit):
        index[unit] = low[unit] = counter[0]
        counter[0] += 1
        stack.append(unit)
        on_stack.add(unit)
        for target in graph.get(unit, {}):
            if target not in graph:
                continue
            if target not in index:
                visit(target)
                low[unit] = min(low[unit], low[target])
            elif target in on_stack:
                low[unit] = min(low[unit], index[target])
        if low[unit] == index[unit]:
            group = []
            while True:
                member = stack.pop()
                on_stack.discard(member)
                group.append(member)
                if member == unit:
                    break
            if len(group) > 1:
                found.append(sorted(group))

    sys.setrecursionlimit(10000)
    for unit in sorted(graph):
        if unit not in index:
            visit(unit)
    return sorted(found)


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.getcwd()
    folder = sys.argv[2] if len(sys.argv) > 2 else "gameplay"
    graph = units(root, folder)
    groups = circles(graph)
    for group in groups:
        print(f"circle of {len(group)} units: " + ", ".join(group))
        members = set(group)
        for unit in group:
            for target, where in sorted(graph[unit].items()):
                if target in members:
                    print(f"    {where}: {unit} -> {target}")
    print(f"{len(groups)} include circles in {folder}/ ({len(graph)} units)")
    return 1 if groups else 0


if __name__ == "__main__":
    sys.exit(main())
