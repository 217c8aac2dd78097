#!/usr/bin/env python3
"""Writes the menu's economy panels into assets/Panels/: the mini game (UIMiniGame), the coin market
(UIMarketMenu) and its purchase confirmation (UIPurchaseInfo), as JSON object trees of the engine's UI
controls. The output is committed; edit this script and run it again rather than editing the JSON.
The market screen and the confirmation's row are templates the menu nests or makes, so they go to
assets/Prefabs/Market/.
Run: python3 tools/panels/make_economy_panels.py [--check] [panel folder [template folder]]
"""

import json
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "common"))
from generated_files import GeneratedFiles  # noqa: E402
from panel_nodes import (BLUE, GOLD, GREEN, INK, RED, SOFT, WHITE, button, img, infinity_mark,  # noqa: E402
                         label, node, panel_root, rt, stretch, term, txt)

FOLDERS = [arg for arg in sys.argv[1:] if not arg.startswith("--")]
OUTPUT = GeneratedFiles("--check" in sys.argv[1:], "python3 tools/panels/make_economy_panels.py")
OUT = FOLDERS[0] if FOLDERS else os.path.join(
    os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "Panels")
PREFABS = FOLDERS[1] if len(FOLDERS) > 1 else os.path.join(
    os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "Prefabs", "Market")

PURPLE = "#8A5CF0FF"
DIM = "#1B1A3AB3"
# Each booster's colour, in TokenType order (the icons of tools/images use the same tones).
BOOSTER_COLOURS = {"Clue": GOLD, "Swap": BLUE, "Hindsight": GREEN, "NewWord": RED, "Radar": PURPLE}


def write(name, tree, folder=None):
    OUTPUT.write_text(os.path.join(folder or OUT, name + ".json"),
                      json.dumps(tree, indent=2, ensure_ascii=False) + "\n")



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


def pulsing(effect):
    """The effect breathes while it shows."""
    effect["components"].append({"type": "UIElement", "fields": {"onIdleAnimation": True, "idleDelay": 0,
                                                                 "idleAnimation": "IdlePulse"}})
    return effect


won_effects = [pulsing(sparks(field, BOOSTER_COLOURS[kind], 190, 12, 30, active=False))
               for field, kind in [("clueVFX", "Clue"), ("swapVFX", "Swap"), ("hindsightVFX", "Hindsight"),
                                   ("newWordVFX", "NewWord"), ("radarVFX", "Radar")]]
# Three patterns of soft rays behind the plane; one is picked each time the win screen shows.
rays = node("Rays", [rt((0.5, 0.5), (0.5, 0.5), (0, 60), (520, 520)), {"type": "ShowRandomItem", "fields": {"delay": 0.3}}],
            [sparks("RaysWide", "#FFE8A3FF", 240, 16, 22), sparks("RaysRing", "#FFD36BFF", 220, 10, 34),
             sparks("RaysDots", "#FFF1C7FF", 250, 20, 16)])
mini = panel_root("UIMiniGame", "UIMiniGame", {"isPopup": True, "closedColor": "#6C5CE7FF", "openedColor": "#FFFFFFFF"}, [
    node("Window", [rt((0.5, 0.5), (0.5, 0.5), (0, 0), (620, 940)), img(WHITE, 56, True, shadow="#1B1A3A55")], [
        node("HeaderBar", [rt((0, 1), (1, 1), (0, -70), (-48, 110)), img(PURPLE, 40, False)],
             [term(label("Title", "MINI GAME", 46, WHITE, True, shadow="#00000040"), "MiniGameTitle", True)]),
        # The hint goes with the grid, so the win screen has the window to itself.
        node("content", [rt((0.5, 0.5), (0.5, 0.5), (0, -60), (540, 540))], [
            term(label("Hint", "Turn the cards: three of a kind is yours!", 28, SOFT, True,
                       rt((0.5, 1), (0.5, 1), (0, 64), (560, 70))), "MiniGameHint"),
            *[card(k) for k in range(9)]]),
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

# ---------------- coin market (nested in the menu as its market screen)
# The products, two columns of six, in the order of assets/Resources/Market/Products.json.
PRODUCTS = json.load(open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets",
                                       "Resources", "Market", "Products.json"), encoding="utf-8"))["products"]


def coin_icon(name, r):
    return icon(name, r, "Coin")


def unlimited_badge(r):
    return node("Unlimited", [r, img(PURPLE, 22, False, shadow="#00000040")], infinity_mark(PURPLE), active=False)


def buy_button(index, product):
    x = -162 if index % 2 == 0 else 162
    y = -60 - (index // 2) * 126
    colour = BOOSTER_COLOURS[product["tokenType"]]
    return node("BuyButton%d" % product["id"], [
        rt((0.5, 1), (0.5, 1), (x, y), (310, 112), (0.5, 1)), img(WHITE, 28, True, shadow="#1B1A3A30"),
        {"type": "Button", "fields": {"transition": "ColorTint", "pressedColor": "#E6E6EEFF", "disabledColor": "#B0B0B0FF"}},
        {"type": "UIElement", "fields": {"onClickAnimation": True,
                                         "clickAnimationSequence": [{"animation": "ButtonClick", "disableSelf": False}]}},
        {"type": "UIBuyWCoinButton", "fields": {"productId": product["id"], "txtPriceName": "PriceText"}}], [
        node("IconBack", [rt((0, 0.5), (0, 0.5), (54, 0), (88, 88)), img(colour, 20, False)]),
        icon("Icon", rt((0, 0.5), (0, 0.5), (54, 0), (88, 88)), ""),
        unlimited_badge(rt((0, 0.5), (0, 0.5), (90, 32), (42, 42))),
        label("tokenText", "", 22, INK, True, rt((0, 1), (1, 1), (57, -28), (-122, 40)), align="MiddleLeft"),
        node("Price", [rt((1, 0), (1, 0), (-96, 32), (172, 50)), img(GREEN, 25, False)], [
            coin_icon("PriceCoin", rt((0, 0.5), (0, 0.5), (28, 0), (38, 38))),
            label("PriceText", "0", 28, WHITE, True, rt((0, 0), (1, 1), (22, 0), (-52, 0)), shadow="#00000040"),
        ]),
    ])


market = {"name": "UIMarketMenu", "layer": "UI", "components": [
    rt((0, 0), (1, 1), (0, 100), (0, -200)), {"type": "UIMarketMenu"}], "children": [
    node("Header", [rt((0, 1), (1, 1), (0, -60), (-40, 100))], [
        term(label("Title", "MARKET", 48, WHITE, True, rt((0, 0), (0.6, 1), (0, 0), (0, 0)), align="MiddleLeft",
                   shadow="#00000040"),
             "Market", True),
        node("CoinCounter", [rt((1, 0.5), (1, 0.5), (-110, 0), (220, 72)), img(WHITE, 36, False, shadow="#1B1A3A30")], [
            coin_icon("CoinIcon", rt((0, 0.5), (0, 0.5), (38, 0), (56, 56))),
            label("playerCoinText", "0", 34, INK, True, rt((0, 0), (1, 1), (30, 0), (-80, 0))),
        ]),
    ]),
    node("uiMarketTabMenu", [rt((0, 1), (1, 1), (0, -150), (0, 80)), {"type": "UIMarketTabMenu",
                              "fields": {"onColor": BLUE, "offColor": "#C8CCDAFF"}}], [
        node("powerUpsTabButton", [rt((0.5, 0.5), (0.5, 0.5), (0, 0), (300, 70)), img(BLUE, 35, True),
                                   {"type": "Button", "fields": {"transition": "ColorTint"}}],
             [term(label("Caption", "POWER-UPS", 30, WHITE, True, shadow="#00000040"), "PowerUps", True)]),
        node("powerUpsContent", [rt((0, 1), (1, 1), (0, -60), (0, 820), (0.5, 1))],
             [buy_button(i, p) for i, p in enumerate(PRODUCTS)]),
    ]),
    # The notice sits under the products, where it covers none of them.
    node("notEnoughCoins", [rt((0.5, 0), (0.5, 0), (0, 46), (560, 72)), img(RED, 36, True, shadow="#00000050"),
                            {"type": "UIElement", "fields": {"onEnableAnimation": True,
                             "enableAnimationSequence": [{"animation": "PanelShow", "disableSelf": False}]}}],
         [coin_icon("Coin", rt((0, 0.5), (0, 0.5), (50, 0), (52, 52))),
          term(label("Caption", "Not enough coins", 30, WHITE, True, rt((0, 0), (1, 1), (40, 0), (-120, 0)),
                     shadow="#00000040"), "NotEnoughCoins")], active=False),
]}
write("UIMarketMenu", market, PREFABS)

# ---------------- purchase confirmation
row = node("PurchaseRow", [rt((0.5, 0.5), (0.5, 0.5), (0, 0), (200, 200)), {"type": "UsableItemRewardItem"}], [
    icon("Icon", rt((0.5, 1), (0.5, 1), (0, -70), (130, 130)), ""),
    label("Amount", "0", 44, INK, True, rt((0.5, 0), (0.5, 0), (0, 24), (200, 50))),
])
write("PurchaseRow", row, PREFABS)
purchase = panel_root("UIPurchaseInfo", "UIPurchaseInfo", {"isPopup": True, "usableItemRewardItemPrefab": "Market/PurchaseRow"}, [
    node("Window", [rt((0.5, 0.5), (0.5, 0.5), (0, 0), (540, 460)), img(WHITE, 56, True, shadow="#1B1A3A55")], [
        node("HeaderBar", [rt((0, 1), (1, 1), (0, -70), (-48, 110)), img(GREEN, 40, False)],
             [term(label("Title", "PURCHASED", 44, WHITE, True, shadow="#00000040"), "Purchased", True)]),
        node("CoinReward", [rt((0.5, 0.5), (0.5, 0.5), (0, 40), (240, 60))],
             [coin_icon("Coin", rt((0, 0.5), (0, 0.5), (30, 0), (52, 52))),
              label("CoinAmount", "0", 36, INK, True, rt((0, 0), (1, 1), (30, 0), (-60, 0)))], active=False),
        node("content", [rt((0.5, 0.5), (0.5, 0.5), (0, -60), (500, 220)),
                         {"type": "HorizontalLayoutGroup", "fields": {"spacing": 20, "childAlignment": "MiddleCenter",
                          "childControlWidth": False, "childControlHeight": False,
                          "childForceExpandWidth": False, "childForceExpandHeight": False}}]),
    ]),
], bg=DIM)
write("UIPurchaseInfo", purchase)

OUTPUT.finish()
