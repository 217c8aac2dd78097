#!/usr/bin/env python3
"""Draws the booster icons (assets/Images/BoosterClue.png, BoosterSwap, BoosterHindsight, BoosterNewWord,
BoosterRadar) and the coin (Coin.png), 128x128 RGBA, from signed distances of simple shapes: a rounded
tile in the booster's colour with a white sign (a bulb, two arrows, an eye, a sparkle, a radar screen).
The output is deterministic and committed.
Run: python3 tools/images/make_booster_icons.py [--check] [output folder]
"""

import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "common"))
from generated_files import GeneratedFiles  # noqa: E402
from png_image import png_bytes  # noqa: E402

SIZE = 128
WHITE = (0xFF, 0xFF, 0xFF)


# signed distances in pixels (negative inside)
def circle(px, py, cx, cy, r):
    return math.hypot(px - cx, py - cy) - r


def ring(px, py, cx, cy, r, half):
    return abs(math.hypot(px - cx, py - cy) - r) - half


def box(px, py, left, top, right, bottom, radius=0.0):
    cx, cy = (left + right) / 2, (top + bottom) / 2
    hx, hy = (right - left) / 2 - radius, (bottom - top) / 2 - radius
    qx, qy = abs(px - cx) - hx, abs(py - cy) - hy
    outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
    return outside + min(max(qx, qy), 0.0) - radius


def segment(px, py, ax, ay, bx, by, half):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(px - (ax + t * dx), py - (ay + t * dy)) - half


def triangle(px, py, a, b, c):
    """Distance to a filled triangle (negative inside), good enough near its edges."""
    def edge(p, q):
        ex, ey = q[0] - p[0], q[1] - p[1]
        length = math.hypot(ex, ey)
        return ((px - p[0]) * ey - (py - p[1]) * ex) / length
    edges = (edge(a, b), edge(b, c), edge(c, a))
    # Either winding: inside is where all three edges agree.
    return min(max(edges), -min(edges))


def coverage(distance):
    return min(1.0, max(0.0, 0.5 - distance))


def blend(under, over, alpha):
    return tuple(u + (o - u) * alpha for u, o in zip(under, over))


def shade(colour, amount):
    return tuple(max(0, min(255, c * amount)) for c in colour)


# signs, each a distance function of the pixel centre
def bulb(px, py, _):
    glass = circle(px, py, 64, 52, 25)
    neck = box(px, py, 52, 66, 76, 86, 4)
    base = box(px, py, 54, 89, 74, 97, 3)
    return min(glass, neck, base)


def arrows(px, py, _):
    top = min(segment(px, py, 34, 48, 80, 48, 6), triangle(px, py, (78, 34), (98, 48), (78, 62)))
    bottom = min(segment(px, py, 48, 80, 94, 80, 6), triangle(px, py, (50, 66), (30, 80), (50, 94)))
    return min(top, bottom)


def eye(px, py, _):
    # An almond: where two large circles overlap; the pupil is cut out of it.
    almond = max(circle(px, py, 64, 98, 50), circle(px, py, 64, 30, 50))
    return min(max(almond, -ring(px, py, 64, 64, 15, 4)), circle(px, py, 64, 64, 7))


def sparkle(px, py, _):
    # A four-pointed star: the union of two thin diamonds, and a small one beside it.
    def diamond(cx, cy, rx, ry):
        return (abs(px - cx) / rx + abs(py - cy) / ry - 1.0) * min(rx, ry)
    big = min(diamond(60, 66, 12, 36), diamond(60, 66, 36, 12))
    small = min(diamond(92, 36, 5, 14), diamond(92, 36, 14, 5))
    return min(big, small)


def radar(px, py, _):
    rings = min(ring(px, py, 64, 64, 34, 4), ring(px, py, 64, 64, 18, 4))
    sweep = segment(px, py, 64, 64, 90, 40, 4.5)
    blip = circle(px, py, 80, 78, 6)
    return min(rings, sweep, blip)


ICONS = [
    ("BoosterClue", (0xFF, 0xC2, 0x3D), (0xE8, 0x8E, 0x10), bulb),
    ("BoosterSwap", (0x6B, 0xA2, 0xFF), (0x2F, 0x63, 0xD6), arrows),
    ("BoosterHindsight", (0x5C, 0xD6, 0x94), (0x22, 0x99, 0x5C), eye),
    ("BoosterNewWord", (0xFF, 0x7D, 0x86), (0xD6, 0x3C, 0x4C), sparkle),
    ("BoosterRadar", (0xA4, 0x7E, 0xFF), (0x66, 0x3C, 0xD9), radar),
]


def booster_pixel(x, y, top, bottom, sign):
    px, py = x + 0.5, y + 0.5
    tile = coverage(box(px, py, 6, 6, SIZE - 6, SIZE - 6, 26))
    if tile <= 0.0:
        return (0, 0, 0, 0)
    colour = blend(top, bottom, py / SIZE)
    # A lighter upper rim gives the tile some depth.
    rim = coverage(box(px, py, 12, 10, SIZE - 12, 40, 18)) * 0.18
    colour = blend(colour, WHITE, rim)
    d = sign(px, py, None)
    # The sign's soft shadow, then the sign.
    shadow = coverage(sign(px, py - 3, None) - 1.0) * 0.25
    colour = blend(colour, shade(bottom, 0.6), shadow)
    colour = blend(colour, WHITE, coverage(d))
    return tuple(round(c) for c in colour) + (round(255 * tile),)


def coin_pixel(x, y):
    px, py = x + 0.5, y + 0.5
    edge = coverage(circle(px, py, 64, 64, 58))
    if edge <= 0.0:
        return (0, 0, 0, 0)
    colour = blend((0xFF, 0xD5, 0x4A), (0xE0, 0x8A, 0x12), py / SIZE)
    colour = blend(colour, (0xB8, 0x6A, 0x08), coverage(ring(px, py, 64, 64, 46, 3)))
    star = []
    for k in range(10):
        angle = -math.pi / 2 + k * math.pi / 5
        r = 28 if k % 2 == 0 else 12
        star.append((64 + r * math.cos(angle), 66 + r * math.sin(angle)))
    inside = max(0.0, min(1.0, star_cover(px, py, star)))
    colour = blend(colour, (0xFF, 0xF1, 0xB8), inside)
    colour = blend(colour, WHITE, coverage(circle(px, py, 44, 40, 7)) * 0.6)
    return tuple(round(c) for c in colour) + (round(255 * edge),)


def star_cover(px, py, points):
    """1 inside the polygon, 0 outside (even-odd rule), with a soft one-pixel edge."""
    inside = False
    nearest = 1e9
    for i in range(len(points)):
        ax, ay = points[i]
        bx, by = points[(i + 1) % len(points)]
        if (ay > py) != (by > py) and px < ax + (py - ay) * (bx - ax) / (by - ay):
            inside = not inside
        nearest = min(nearest, segment(px, py, ax, ay, bx, by, 0.0))
    return 0.5 + nearest if inside else 0.5 - nearest




def main():
    folders = [arg for arg in sys.argv[1:] if not arg.startswith("--")]
    out = folders[0] if folders else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "Images")
    output = GeneratedFiles("--check" in sys.argv[1:], "python3 tools/images/make_booster_icons.py")
    for name, top, bottom, sign in ICONS:
        output.write_bytes(os.path.join(out, name + ".png"),
                           png_bytes(SIZE, SIZE, lambda x, y: booster_pixel(x, y, top, bottom, sign)))
    output.write_bytes(os.path.join(out, "Coin.png"), png_bytes(SIZE, SIZE, coin_pixel))
    output.finish()


if __name__ == "__main__":
    main()
