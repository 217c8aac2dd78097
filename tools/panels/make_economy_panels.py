#!/usr/bin/env python3
"""Writes the menu's economy panels into assets/Panels/: the mini game (UIMiniGame), the coin market
(UIMarketMenu) and its purchase confirmation (UIPurchaseInfo), as JSON object trees of the engine's UI
controls. The output is committed; edit this script and run it again rather than editing the JSON.
Run: python3 tools/panels/make_economy_panels.py [--check] [panel folder]
"""

import json
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "common"))
from generated_files import GeneratedFiles  # noqa: E402
from panel_nodes import (BLUE, GOLD, GREEN, INK, RED, SOFT, WHITE, button, img, label, node,  # noqa: E402
                         panel_root, rt, stretch, txt)

FOLDERS = [arg for arg in sys.argv[1:] if not arg.startswith("--")]
OUTPUT = GeneratedFiles("--check" in sys.argv[1:], "python3 tools/panels/make_economy_panels.py")
OUT = FOLDERS[0] if FOLDERS else os.path.join(
    os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "Panels")

PURPLE = "#8A5CF0FF"
DIM = "#1B1A3AB3"
# Each booster's colour, in TokenType order (the icons of tools/images use the same tones).
BOOSTER_COLOURS = {"Clue": GOLD, "Swap": BLUE, "Hindsight": GREEN, "NewWord": RED, "Radar": PURPLE}


def write(name, tree):
    OUTPUT.write_text(os.path.join(OUT, name + ".json"), json.dumps(tree, indent=2, ensure_ascii=False) + "\n")


def term(label_node, name, upper=False):
    """The label shows the localisation term `name` in the player's language."""
    fields = {"term": name}
    if upper:
        fields["upperCase"] = True
    label_node["components"].append({"type": "LocalizedText", "fields": fields})
    return label_node


def icon(name, r, sprite, colour=WHITE, active=None):
    return node(name, [r, img(colour, 0, False, sprite=sprite)], active=active)


def sparks(name, colour, radius, count, size, active=None):
    """A ring of small discs around the middle of its parent: a burst of the booster's colour."""
    dots = []
    for k in range(count):
        angle = 2 * math.pi * k / count
        x, y = round(radius * math.cos(angle)), round(radius * math.sin(angle))
        s = size if k % 2 == 0 else round(size * 0.6)
        dots.append(node("Spark%d" % k, [rt((0.5, 0.5), (0.5, 0.5), (x, y), (s, s)), img(colour, s / 2, False)]))
    return node(name, [rt((0.5, 0.5), (0.5, 0.5), (0, 0), (2 * radius, 2 * radius))], dots, active)


# ---------------- mini game
def card(k):
    x = (k % 3 - 1) * 186
    y = (1 - k // 3) * 186
    return node("MiniGameCard%d" % k, [
        rt((0.5, 0.5), (0.5, 0.5), (x, y), (168, 168)), img("#6C5CE7FF", 30, True, shadow="#1B1A3A40"),
        {"type": "Button", "fields": {"transition": "ColorTint", "pressedColor": "#D9D9D9FF",
                                      "disabledColor": "#FFFFFFFF"}},
        {"type": "MiniGameItem"}], [
        # The face-down side: a lighter inset with a question mark and four corner dots.
        node("Back", [stretch(14), img("#8677F0FF", 22, False)], [
            label("Mark", "?", 84, WHITE, True, shadow="#3D2FA880"),
            *[node("Dot%d" % i, [rt((cx, cy), (cx, cy), (ox, oy), (14, 14)), img("#B3A8F7FF", 7, False)])
              for i, (cx, cy, ox, oy) in enumerate([(0, 1, 18, -18), (1, 1, -18, -18), (0, 0, 18, 18), (1, 0, -18, 18)])],
        ]),
        icon("Icon", stretch(22), "", active=False),
    ])


won_effects = [sparks(field, BOOSTER_COLOURS[kind], 190, 12, 30, active=False)
               for field, kind in [("clueVFX", "Clue"), ("swapVFX", "Swap"), ("hindsightVFX", "Hindsight"),
                                   ("newWordVFX", "NewWord"), ("radarVFX", "Radar")]]
# Three patterns of soft rays behind the plane; one is picked each time the win screen shows.
rays = node("Rays", [rt((0.5, 0.5), (0.5, 0.5), (0, 60), (520, 520)), {"type": "ShowRandomItem", "fields": {"delay": 0.3}}],
            [sparks("RaysWide", "#FFE8A3FF", 240, 16, 22), sparks("RaysRing", "#FFD36BFF", 220, 10, 34),
             sparks("RaysDots", "#FFF1C7FF", 250, 20, 16)])
mini = panel_root("UIMiniGame", "UIMiniGame", {"isPopup": True, "closedColor": "#6C5CE7FF", "openedColor": "#FFFFFFFF"}, [
    node("Window", [rt((0.5, 0.5), (0.5, 0.5), (0, 0), (660, 940)), img(WHITE, 56, True, shadow="#1B1A3A55")], [
        node("HeaderBar", [rt((0, 1), (1, 1), (0, -70), (-48, 110)), img(PURPLE, 40, False)],
             [term(label("Title", "MINI GAME", 46, WHITE, True, shadow="#00000040"), "MiniGameTitle", True)]),
        term(label("Hint", "Turn the cards: three of a kind is yours!", 28, SOFT, True,
                   rt((0, 1), (1, 1), (0, -170), (-60, 60))), "MiniGameHint"),
        node("content", [rt((0.5, 0.5), (0.5, 0.5), (0, -60), (540, 540))], [card(k) for k in range(9)]),
        node("uiMiniGameWon", [stretch(), {"type": "UIMiniGameWon"}], [
            rays, *won_effects,
            node("PlaneShadow", [rt((0.5, 0.5), (0.5, 0.5), (0, -130), (220, 30)), img("#1B1A3A30", 15, False)]),
            icon("rewardItemPlane", rt((0.5, 0.5), (0.5, 0.5), (0, 60), (260, 260)), ""),
            term(label("WonCaption", "YOU WON", 34, SOFT, True, rt((0.5, 0), (0.5, 0), (0, 250), (560, 50))),
                 "MiniGameWon", True),
            label("rewardItemNameText", "", 60, INK, True, rt((0.5, 0), (0.5, 0), (0, 180), (600, 80))),
        ], active=False),
    ]),
], bg=DIM)
write("UIMiniGame", mini)

OUTPUT.finish()
