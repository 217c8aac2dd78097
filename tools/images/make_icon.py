#!/usr/bin/env python3
"""Draws the game's application icon (assets/Icons/wordrace.png, 256x256 RGBA): a letter cube with
a "W" on a rounded purple tile, the desktop entry's icon. The output is deterministic and committed.
Run: python3 tools/images/make_icon.py [--check] [output file]
"""

import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "common"))
from generated_files import GeneratedFiles  # noqa: E402
from png_image import png_bytes  # noqa: E402

SIZE = 256
TILE_TOP = (0x6C, 0x5C, 0xE7)
TILE_BOTTOM = (0x3D, 0x2F, 0xA8)
CUBE_FACE = (0xFF, 0xFF, 0xFF)
CUBE_SIDE = (0xD9, 0xD4, 0xF7)
INK = (0x2E, 0x2A, 0x4F)


def rounded_inside(x, y, left, top, right, bottom, radius):
    """Coverage (0..1) of pixel (x, y) by a rounded rectangle, with a one-pixel soft edge."""
    cx = min(max(x, left + radius), right - radius)
    cy = min(max(y, top + radius), bottom - radius)
    distance = math.hypot(x - cx, y - cy)
    return min(1.0, max(0.0, radius - distance + 0.5))


def segment_distance(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(px - (ax + t * dx), py - (ay + t * dy))


# The "W" as a stroke through five points on the cube's face.
W_POINTS = [(86, 100), (104, 168), (128, 118), (152, 168), (170, 100)]
W_HALF_WIDTH = 9.0


def blend(under, over, alpha):
    return tuple(round(u + (o - u) * alpha) for u, o in zip(under, over))


def pixel(x, y):
    px, py = x + 0.5, y + 0.5
    tile = rounded_inside(px, py, 8, 8, SIZE - 8, SIZE - 8, 48)
    if tile <= 0.0:
        return (0, 0, 0, 0)
    t = py / SIZE
    colour = blend(TILE_TOP, TILE_BOTTOM, t)
    # The cube's lower and right sides, then its face.
    side = rounded_inside(px, py, 66, 70, 206, 210, 22)
    colour = blend(colour, CUBE_SIDE, side)
    face = rounded_inside(px, py, 58, 60, 194, 196, 22)
    colour = blend(colour, CUBE_FACE, face)
    stroke = min(segment_distance(px, py, *W_POINTS[i], *W_POINTS[i + 1]) for i in range(len(W_POINTS) - 1))
    ink = min(1.0, max(0.0, W_HALF_WIDTH - stroke + 0.5)) * face
    colour = blend(colour, INK, ink)
    return colour + (round(255 * tile),)




def main():
    files = [arg for arg in sys.argv[1:] if not arg.startswith("--")]
    out = files[0] if files else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "Icons", "wordrace.png")
    output = GeneratedFiles("--check" in sys.argv[1:], "python3 tools/images/make_icon.py")
    output.write_bytes(out, png_bytes(SIZE, SIZE, pixel))
    output.finish()


if __name__ == "__main__":
    main()
