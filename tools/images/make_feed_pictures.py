#!/usr/bin/env python3
"""Draws the pictures of the level-up feed's toasts into assets/Images/: a simplified flag for each
country the bots come from (Flag_BR, Flag_DE, ... and Flag__Default for any other code), 96x64, and
the avatar list (AvatarDefault, AvatarMale1-4, AvatarFemale1-4), 128x128, a face on a coloured disc,
from signed distances of simple shapes. The output is deterministic and committed.
Run: python3 tools/images/make_feed_pictures.py [--check] [output folder]
"""

import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "common"))
from generated_files import GeneratedFiles  # noqa: E402
from png_image import png_bytes  # noqa: E402

FLAG_W, FLAG_H = 96, 64
AVATAR = 128
SAMPLES = 3  # per axis, for smooth edges

WHITE = (255, 255, 255)
RED = (206, 32, 41)
NAVY = (20, 40, 110)
BLUE = (0, 85, 164)
GREEN = (0, 150, 57)
YELLOW = (254, 203, 0)
BLACK = (20, 20, 20)
SAFFRON = (255, 153, 51)
INDIA_GREEN = (19, 136, 8)


def circle(px, py, cx, cy, r):
    return math.hypot(px - cx, py - cy) - r


def ellipse(px, py, cx, cy, rx, ry):
    return (math.hypot((px - cx) / rx, (py - cy) / ry) - 1.0) * min(rx, ry)


def band(value, low, high):
    return low <= value < high


def star_inside(px, py, cx, cy, outer, inner, points=5, turn=-math.pi / 2):
    """Whether the point lies inside a regular star (even-odd on its outline)."""
    corners = []
    for k in range(points * 2):
        r = outer if k % 2 == 0 else inner
        a = turn + k * math.pi / points
        corners.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    inside = False
    for i in range(len(corners)):
        (x1, y1), (x2, y2) = corners[i], corners[i - 1]
        if (y1 > py) != (y2 > py) and px < (x2 - x1) * (py - y1) / (y2 - y1) + x1:
            inside = not inside
    return inside


def diagonal_distance(px, py, w, h, flip):
    """Distance from a corner-to-corner diagonal of the w x h flag."""
    ax, ay, bx, by = (0, 0, w, h) if not flip else (0, h, w, 0)
    dx, dy = bx - ax, by - ay
    return abs((px - ax) * dy - (py - ay) * dx) / math.hypot(dx, dy)


# ---- flags: a colour for a point (x right, y down, in flag pixels)
def flag_de(x, y):
    return BLACK if y < FLAG_H / 3 else RED if y < 2 * FLAG_H / 3 else YELLOW


def flag_fr(x, y):
    return BLUE if x < FLAG_W / 3 else WHITE if x < 2 * FLAG_W / 3 else RED


def flag_es(x, y):
    return YELLOW if band(y, FLAG_H / 4, 3 * FLAG_H / 4) else RED


def flag_tr(x, y):
    moon = circle(x, y, 36, 32, 16) < 0 and circle(x, y, 40, 32, 13) >= 0
    return WHITE if moon or star_inside(x, y, 56, 32, 8, 3.4, turn=math.pi) else RED


def flag_us(x, y):
    if x < 42 and y < 34:
        # rows of white dots on the blue canton stand for the stars
        col, row = (x - 3.5) / 7.0, (y - 3.4) / 6.8
        near = abs(col - round(col)) < 0.25 and abs(row - round(row)) < 0.25
        return WHITE if near and 0 <= round(col) <= 5 and 0 <= round(row) <= 4 else NAVY
    return RED if int(y / (FLAG_H / 13)) % 2 == 0 else WHITE


def flag_gb(x, y):
    if abs(x - FLAG_W / 2) < 4 or abs(y - FLAG_H / 2) < 4:
        return RED
    if abs(x - FLAG_W / 2) < 8 or abs(y - FLAG_H / 2) < 8:
        return WHITE
    d = min(diagonal_distance(x, y, FLAG_W, FLAG_H, False), diagonal_distance(x, y, FLAG_W, FLAG_H, True))
    if d < 2.5:
        return RED
    if d < 6:
        return WHITE
    return NAVY


def flag_in(x, y):
    if y < FLAG_H / 3:
        return SAFFRON
    if y >= 2 * FLAG_H / 3:
        return INDIA_GREEN
    ring = abs(circle(x, y, FLAG_W / 2, FLAG_H / 2, 8)) < 1.4
    spoke = circle(x, y, FLAG_W / 2, FLAG_H / 2, 8) < 0 and (
        abs(((math.atan2(y - FLAG_H / 2, x - FLAG_W / 2) / (2 * math.pi) * 24) % 1) - 0.5) > 0.38)
    return NAVY if ring or spoke or circle(x, y, FLAG_W / 2, FLAG_H / 2, 1.6) < 0 else WHITE


def flag_br(x, y):
    if circle(x, y, FLAG_W / 2, FLAG_H / 2, 14) < 0:
        return (26, 60, 150) if abs(y - FLAG_H / 2 + (x - FLAG_W / 2) * 0.25) > 2 else WHITE
    if abs(x - FLAG_W / 2) / (FLAG_W / 2 - 8) + abs(y - FLAG_H / 2) / (FLAG_H / 2 - 6) < 1:
        return YELLOW
    return GREEN


def flag_default(x, y):
    # a grey card with a white globe
    d = circle(x, y, FLAG_W / 2, FLAG_H / 2, 20)
    lines = abs(d) < 1.5 or (d < 0 and (abs(x - FLAG_W / 2) < 1 or abs(y - FLAG_H / 2) < 1 or
                                        abs(ellipse(x, y, FLAG_W / 2, FLAG_H / 2, 9, 20)) < 1.2))
    return WHITE if lines else (150, 156, 176)


FLAGS = {"BR": flag_br, "DE": flag_de, "ES": flag_es, "FR": flag_fr, "GB": flag_gb, "IN": flag_in,
         "TR": flag_tr, "US": flag_us, "_Default": flag_default}


def flag_pixel(draw, x, y):
    r = g = b = 0
    for sy in range(SAMPLES):
        for sx in range(SAMPLES):
            c = draw(x + (sx + 0.5) / SAMPLES, y + (sy + 0.5) / SAMPLES)
            r, g, b = r + c[0], g + c[1], b + c[2]
    n = SAMPLES * SAMPLES
    return (round(r / n), round(g / n), round(b / n), 255)


# ---- avatars: background disc, shoulders, face, hair
SKINS = [(241, 194, 160), (224, 172, 128), (198, 134, 92), (141, 85, 54)]
HAIRS = [(60, 40, 30), (120, 72, 36), (30, 30, 34), (200, 150, 70)]
DISCS = [(120, 150, 230), (240, 140, 120), (110, 200, 160), (200, 130, 220)]


def avatar_colour(x, y, style, k):
    c = AVATAR / 2
    if circle(x, y, c, c, c - 2) > 0:
        return None
    skin, hair, disc = SKINS[k % 4], HAIRS[(k + 1) % 4], DISCS[k % 4]
    shirt = (disc[0] // 2 + 40, disc[1] // 2 + 40, disc[2] // 2 + 40)
    if style == "Default":
        skin, hair, disc, shirt = (220, 220, 230), (220, 220, 230), (160, 165, 190), (220, 220, 230)
    face = ellipse(x, y, c, 56, 25, 29) < 0
    if style == "Female" and ellipse(x, y, c, 64, 38, 44) < 0 and y > 40 and not face:
        return hair  # long hair behind the face
    if ellipse(x, y, c, 128, 46, 34) < 0:
        return shirt
    if face:
        if style != "Default" and (circle(x, y, c - 9, 56, 3) < 0 or circle(x, y, c + 9, 56, 3) < 0):
            return (50, 40, 40)
        if style != "Default" and abs(circle(x, y, c, 62, 10)) < 1.5 and y > 66:
            return (150, 70, 70)
        # the hair line over the forehead
        if style == "Male" and ellipse(x, y, c, 36, 27, 14) < 0:
            return hair
        if style == "Female" and ellipse(x, y, c, 34, 30, 14) < 0:
            return hair
        return skin
    if style == "Male" and ellipse(x, y, c, 38, 28, 16) < 0:
        return hair
    if style == "Female" and ellipse(x, y, c, 36, 31, 17) < 0:
        return hair
    return disc


def avatar_pixel(style, k, x, y):
    r = g = b = a = 0
    for sy in range(SAMPLES):
        for sx in range(SAMPLES):
            c = avatar_colour(x + (sx + 0.5) / SAMPLES, y + (sy + 0.5) / SAMPLES, style, k)
            if c is not None:
                r, g, b, a = r + c[0], g + c[1], b + c[2], a + 1
    if a == 0:
        return (0, 0, 0, 0)
    return (round(r / a), round(g / a), round(b / a), round(255 * a / (SAMPLES * SAMPLES)))


AVATARS = [("AvatarDefault", "Default", 0)] + [("AvatarMale%d" % k, "Male", k) for k in range(1, 5)] + \
          [("AvatarFemale%d" % k, "Female", k) for k in range(1, 5)]




def main():
    folders = [arg for arg in sys.argv[1:] if not arg.startswith("--")]
    out = folders[0] if folders else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "Images")
    output = GeneratedFiles("--check" in sys.argv[1:], "python3 tools/images/make_feed_pictures.py")
    for code, draw in FLAGS.items():
        output.write_bytes(os.path.join(out, "Flag_" + code + ".png"),
                           png_bytes(FLAG_W, FLAG_H, lambda x, y: flag_pixel(draw, x, y)))
    for name, style, k in AVATARS:
        output.write_bytes(os.path.join(out, name + ".png"),
                           png_bytes(AVATAR, AVATAR, lambda x, y: avatar_pixel(style, k, x, y)))
    output.finish()


if __name__ == "__main__":
    main()
