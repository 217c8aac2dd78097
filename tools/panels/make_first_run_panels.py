#!/usr/bin/env python3
"""Writes the first-run and settings panels into assets/Panels/: the privacy policy (UIPolicy), the
settings panel (UISettings) and the testers' console (UIConsole), and the level-up feed's toast into
assets/Prefabs/Menu/UIFakeLevelUpItem.json, as JSON object trees of the engine's UI controls. The output is committed; edit this script and run it again rather than editing the JSON.
Run: python3 tools/panels/make_first_run_panels.py [--check] [panel folder]
"""

import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "common"))
from generated_files import GeneratedFiles  # noqa: E402
from panel_nodes import BLUE, GOLD, GREEN, INK, RED, SOFT, WHITE, img, label, node, panel_root, rt, stretch, term, txt  # noqa: E402

FOLDERS = [arg for arg in sys.argv[1:] if not arg.startswith("--")]
OUTPUT = GeneratedFiles("--check" in sys.argv[1:], "python3 tools/panels/make_first_run_panels.py")
OUT = FOLDERS[0] if FOLDERS else os.path.join(
    os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "Panels")

VIOLET = "#5B3FD1FF"
LILAC = "#8A7BC8FF"
TRACK = "#E4DDF7FF"
OFF_GREY = "#C9C3DAFF"
DIM = "#1B1A3AB3"
SHADOW = "#0000004D"


def write(name, tree):
    OUTPUT.write_text(os.path.join(OUT, name + ".json"), json.dumps(tree, indent=2, ensure_ascii=False) + "\n")


def plain_button(name, r, color, caption_term, size=36):
    """A button without a click animation: the policy and settings buttons act at once."""
    return node(name, [r, img(color, 40, True, shadow=SHADOW),
                       {"type": "Button", "fields": {"transition": "ColorTint", "pressedColor": "#D9D9D9FF",
                                                     "disabledColor": "#B0B0B0FF"}}],
                [term(label("Caption", "", size, WHITE, True, shadow="#00000040"), caption_term)])


def switch(name, r, on):
    """A sliding switch: the "On" look is the toggle's mark, "Off" shows while it is off (ToggleSwap)."""
    def look(look_name, colour, knob_anchor, knob_x):
        return node(look_name, [stretch(), img(colour, 35)],
                    [node("Knob", [rt(knob_anchor, knob_anchor, (knob_x, 0), (58, 58)), img(WHITE, 29)])])
    return node(name, [r, img(TRACK, 35, True), {"type": "Toggle", "fields": {"isOn": on, "graphic": "On"}},
                       {"type": "ToggleSwap", "fields": {"checkmarkOff": "Off"}}],
                [look("On", GREEN, (1, 0.5), -35), look("Off", OFF_GREY, (0, 0.5), 35)])


# ---- the privacy policy: the text in a scroll view, continue, the version line
# Each paragraph's height holds its longer language (Turkish) at this size.
PARAGRAPHS = [("PolicyIntro", 130), ("PolicyDevice", 400), ("PolicyOnline", 440), ("PolicyNetwork", 250),
              ("PolicyControl", 180)]
PAD, GAP = 36, 36
content_height = sum(h for _, h in PARAGRAPHS) + GAP * (len(PARAGRAPHS) - 1) + 2 * PAD
content = node("Content", [rt((0, 1), (1, 1), (0, 0), (0, content_height), (0.5, 1)),
                           {"type": "VerticalLayoutGroup", "fields": {
                               "padding": {"left": PAD, "right": PAD, "top": PAD, "bottom": PAD}, "spacing": GAP,
                               "childControlWidth": True, "childControlHeight": True,
                               "childForceExpandWidth": True, "childForceExpandHeight": False}}],
               [term(node(t, [rt((0, 1), (1, 1), (0, 0), (0, h), (0.5, 1)), txt("", 31, INK, False, "UpperLeft"),
                              {"type": "LayoutElement", "fields": {"preferredHeight": h}}]), t)
                for t, h in PARAGRAPHS])
policy = panel_root("UIPolicy", "UIPolicy", {}, [
    term(label("Title", "", 58, WHITE, True, rt((0, 1), (1, 1), (0, -120), (-80, 110)), shadow="#00000040"),
         "PolicyTitle"),
    node("PolicyScroll", [rt((0.06, 0.2), (0.94, 0.86)), img(WHITE, 40, True, shadow=SHADOW), {"type": "RectMask2D"},
                          {"type": "ScrollRect", "fields": {"content": "Content", "horizontal": False,
                                                            "vertical": True, "movementType": "Clamped",
                                                            "inertia": True}}], [content]),
    plain_button("ContinueButton", rt((0.5, 0), (0.5, 0), (0, 160), (420, 110)), GOLD, "PolicyContinue", 42),
    term(label("VersionText", "", 26, "#FFFFFFCC", False, rt((0, 0), (1, 0), (0, 50), (0, 50))), "VersionPrefix"),
], bg=VIOLET)
# The policy appears as the first screen, without the popups' show animation.
policy["components"][-1]["fields"] = {}
write("UIPolicy", policy)


# ---- settings: the two volumes, vibration, arranging the race's buttons, contact, save, version
def slider(name, y, label_term):
    return [
        term(label(name + "Label", "", 36, INK, True, rt((0.5, 1), (0.5, 1), (-120, y), (260, 60)),
                   align="MiddleLeft"), label_term),
        node(name, [rt((0.5, 1), (0.5, 1), (0, y - 64), (500, 44)), img(TRACK, 22, True),
                    {"type": "Slider", "fields": {"minValue": 0, "maxValue": 1, "value": 0.5,
                                                  "fillRect": "Fill Area/Fill",
                                                  "handleRect": "Handle Slide Area/Handle"}}],
             [node("Fill Area", [stretch()], [node("Fill", [rt((0, 0), (0, 1)), img(GOLD, 22)])]),
              node("Handle Slide Area", [rt((0, 0), (1, 1), (0, 0), (-44, 0))],
                   [node("Handle", [rt((0, 0.5), (0, 0.5), (0, 0), (64, 64)), img(VIOLET, 32, shadow=SHADOW)])])]),
    ]


settings = panel_root("UISettings", "UISettings", {"isPopup": True}, [
    node("Window", [rt((0.5, 0.5), (0.5, 0.5), (0, 0), (620, 1000)), img(WHITE, 56, True, shadow=SHADOW)], [
        node("HeaderBar", [rt((0, 1), (1, 1), (0, -70), (-48, 110)), img(VIOLET, 40)],
             [term(label("Header", "", 46, WHITE, True, shadow="#00000040"), "SettingsTitle")]),
        *slider("SoundSlider", -190, "Sound"),
        *slider("MusicSlider", -350, "Music"),
        term(label("VibrationLabel", "", 36, INK, True, rt((0.5, 1), (0.5, 1), (-90, -520), (320, 70)),
                   align="MiddleLeft"), "Vibration"),
        switch("VibrationToggle", rt((0.5, 1), (0.5, 1), (185, -520), (130, 70)), True),
        plain_button("ArrangeButton", rt((0.5, 1), (0.5, 1), (0, -630), (500, 96)), BLUE, "ArrangeButtons", 34),
        plain_button("ContactUsButton", rt((0.5, 0), (0.5, 0), (0, 260), (500, 96)), LILAC, "ContactUs", 34),
        plain_button("ExitButton", rt((0.5, 0), (0.5, 0), (0, 140), (500, 100)), GOLD, "SaveAndClose", 38),
        label("VersionText", "", 26, SOFT, False, rt((0, 0), (1, 0), (0, 44), (0, 44))),
    ]),
], bg=DIM)
write("UISettings", settings)


# ---- the testers' console: plain English, it is not a player's screen
def field(name, y):
    return node(name, [rt((0.5, 1), (0.5, 1), (0, y), (520, 80)), img("#F1EEF9FF", 20, True),
                       {"type": "InputField", "fields": {"textComponent": "Text", "placeholder": "Placeholder"}}],
                [label("Placeholder", "Enter a number", 30, SOFT, False, rt((0, 0), (1, 1), (0, 0), (-40, 0)),
                       align="MiddleLeft"),
                 label("Text", "", 30, INK, False, rt((0, 0), (1, 1), (0, 0), (-40, 0)), align="MiddleLeft")])


def console_button(name, x, y, color, caption):
    return node(name, [rt((0.5, 0), (0.5, 0), (x, y), (250, 90)), img(color, 36, True, shadow=SHADOW),
                       {"type": "Button", "fields": {"transition": "ColorTint", "pressedColor": "#D9D9D9FF"}}],
                [label("Caption", caption, 34, WHITE, True)])


console = panel_root("UIConsole", "ConsoleManager", {"isPopup": True}, [
    node("Window", [rt((0.5, 0.5), (0.5, 0.5), (0, 0), (620, 900)), img(WHITE, 40, True, shadow=SHADOW)], [
        label("Header", "Console", 44, INK, True, rt((0, 1), (1, 1), (0, -60), (-40, 80))),
        label("CurrentLevelText", "", 32, INK, False, rt((0.5, 1), (0.5, 1), (0, -140), (520, 60)), align="MiddleLeft"),
        field("LevelInputField", -210),
        label("CurrentStarText", "", 32, INK, False, rt((0.5, 1), (0.5, 1), (0, -300), (520, 60)), align="MiddleLeft"),
        field("StarInputField", -370),
        label("BypassLabel", "Bypass auto chest", 32, INK, False, rt((0.5, 1), (0.5, 1), (-80, -470), (360, 70)),
              align="MiddleLeft"),
        switch("BypassAutoChestToggle", rt((0.5, 1), (0.5, 1), (190, -470), (130, 70)), False),
        console_button("SaveButton", -135, 250, GREEN, "Save"),
        console_button("ResetDataButton", 135, 250, RED, "Reset data"),
        console_button("CloseButton", 0, 120, LILAC, "Close"),
    ]),
], bg=DIM)
write("UIConsole", console)


# ---- the level-up feed's toast: a template the feed copies under itself
PREFABS = os.path.join(OUT, "..", "Prefabs", "Menu")
toast = node("UIFakeLevelUpItem", [
    rt((0.5, 1), (0.5, 1), (0, 0), (470, 104), (0.5, 1)), img(WHITE, 52, False, shadow=SHADOW),
    {"type": "UIFakeLevelUpItem", "fields": {
        "onEnableAnimation": True, "enableAnimationSequence": [{"animation": "PanelShow", "disableSelf": False}],
        "onDisableAnimation": True, "disableAnimationSequence": [{"animation": "PanelHide", "disableSelf": False}]}},
    {"type": "LayoutElement", "fields": {"preferredHeight": 104}}], [
    node("profilePic", [rt((0, 0.5), (0, 0.5), (54, 0), (84, 84)), img(LILAC, 42, False, sprite="AvatarDefault")]),
    label("botName", "", 32, INK, True, rt((0, 1), (1, 1), (56, -32), (-220, 44)), align="MiddleLeft"),
    term(label("LevelCaption", "", 26, SOFT, False, rt((0, 0), (0, 0), (210, 30), (200, 36)), align="MiddleLeft"),
         "ReachedLevel"),
    label("botLevel", "", 30, GOLD, True, rt((0, 0), (0, 0), (350, 30), (80, 36)), align="MiddleLeft"),
    node("countryImage", [rt((1, 0.5), (1, 0.5), (-56, 0), (66, 44)), img(WHITE, 8, False, sprite="Flag__Default")]),
])
OUTPUT.write_text(os.path.join(PREFABS, "UIFakeLevelUpItem.json"), json.dumps(toast, indent=2, ensure_ascii=False) + "\n")

OUTPUT.finish()
