#!/usr/bin/env python3
"""Writes the letter cube templates (assets/Prefabs/Letters/A.json .. Z.json) and the game-scene
pieces of the pile (assets/Prefabs/Game/*.json). Run from anywhere; the output is committed.

The geometry belongs together: the camera looks down at the floor from above and a little behind,
so screen up is world +z (and, the world being right-handed, screen left is world +x) and the
frustum's side planes bound the pile; the detector sits at the
grabber's hold height (2) near the top of the screen; the margins push each wall slab
outwards so its inner face lies about on the view's edge.
"""
import json
import math
import pathlib
import string
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1] / "common"))
from generated_files import GeneratedFiles  # noqa: E402

ROOT = pathlib.Path(__file__).resolve().parents[2] / "assets" / "Prefabs"

CUBE_SCALE = 0.7
HOLD_HEIGHT = 2.0
# Heavy enough that the level's scatter (an impulse of 70 from under the middle of the pile) makes the
# released words and the extra letters hop about two units instead of flinging them up past the
# camera.
CUBE_MASS = 10.0


OUTPUT = GeneratedFiles("--check" in sys.argv[1:], "python3 tools/prefabs/make_pile_prefabs.py")


def write(relative, tree):
    OUTPUT.write_text(ROOT / relative, json.dumps(tree, indent=2) + "\n")


def letter_cube(letter):
    return {
        "name": "Letter " + letter,
        "transform": {"scale": [CUBE_SCALE] * 3},
        "components": [
            {"type": "MeshRenderer", "fields": {"mesh": "RoundedCube", "material": "default", "letter": letter}},
            {"type": "BoxCollider", "fields": {"size": [1, 1, 1], "friction": 0.5, "bounciness": 0.1}},
            {"type": "Rigidbody", "fields": {"mass": CUBE_MASS, "drag": 0.1, "angularDrag": 0.5}},
            {"type": "Letter", "fields": {"value": letter}},
            {"type": "RandomMaterial", "fields": {"materialIndex": 0}},
        ],
    }


# The word bar: at its fitted scale (0.008) 110 units between slot centres put six slots across the
# screen's middle, right under the race screen's header. Turned (90, 0, 0) the bar faces the camera
# the way a placed cube does (local +x to the screen's left, +y up the screen, +z away from the
# camera, so the slots' tiles and the backing lie behind the cubes at +z).
BAR_POSITION = [0.0, 2.5, 3.1]
BAR_ROTATION = [90, 0, 0]
BAR_SCALE = 0.008
SLOT_SPACING = 110
SLOT_SIZE = 100
CUBE_HALF = 45  # a placed cube is 90 bar units across
TILE_DEPTH = 8
BACKING_DEPTH = 6
BACKING_HEIGHT = 134
BACKING_PADDING = 22
MAX_LETTERS = 6

# The camera: placed and pitched as the pile's look was tuned for.
CAMERA_POSITION = [0.0, 14.0, -3.5]
CAMERA_PITCH = 80


def vsub(a, b):
    return [x - y for x, y in zip(a, b)]


def vadd(a, b):
    return [x + y for x, y in zip(a, b)]


def vscale(a, k):
    return [x * k for x in a]


def vnorm(a):
    length = math.sqrt(sum(x * x for x in a))
    return [x / length for x in a]


def r4(values):
    return [round(v, 4) for v in values]


# The detector: two trigger boxes standing on the view ray from the bar's middle up to the camera, so
# a cube over the bar on the screen is in them whatever its height. The upper box reaches up past the
# radar's carry point four units above the slots and is thick enough that the swap's straight drop
# from four units above a slot enters it about halfway down; the lower one, around the bar itself,
# is thin, so that a cube dragged at hold height meets it only once it reaches the bar on the screen
# (the upper box starts above a held cube's top). Sideways both cover the six slots.
RAY = vnorm(vsub(CAMERA_POSITION, BAR_POSITION))
DETECTOR_PITCH = -math.degrees(math.atan2(-RAY[2], RAY[1]))  # turns a box's up axis onto the ray
DETECTOR_HALF_WIDTH = SLOT_SPACING * MAX_LETTERS / 2 * BAR_SCALE + 0.65
DETECTOR_UPPER = {"along": (0.6, 6.0), "halfThickness": 0.8}
DETECTOR_LOWER = {"along": (-1.0, 0.6), "halfThickness": 0.35}


def detector_box(part):
    low, high = part["along"]
    return {
        "type": "BoxCollider",
        "fields": {
            "center": [0, round((low + high) / 2, 4), 0],
            "size": r4([2 * DETECTOR_HALF_WIDTH, high - low, 2 * part["halfThickness"]]),
            "isTrigger": True,
        },
    }


# The radar carries its cube at the magnet's first child; the magnet is sent 4.3 units nearer the
# screen's bottom than the slot it aims at, and the holder's offset puts the cube back on the view ray
# over the slot (slot + (0, 4, -2.3)).
MAGNET_HOLDER = [0.0, 0.0, 2.0]
# The hand's fingertip points at the cube it demonstrates: the hand is placed (0.6, 1, -2.3) from the
# cube, and the tip reaches to the view ray over the cube at the hand's height.
HAND_TIP = [-0.6, 0.0, 2.0]


# The pile keeps clear of the race screen's header with the word bar under it, and of the booster bar
# at the bottom (units of the race screen's 720 x 1280 reference, scaled with the screen).
REFERENCE_SCREEN = (720, 1280)
FIELD_OF_VIEW = 60
TOP_INSET = 305
BOTTOM_INSET = 170
SIDE_INSET = 0


def piece(name, position, scale, material, rotation=None):
    transform = {"position": r4(position), "scale": r4(scale)}
    if rotation:
        transform["rotation"] = r4(rotation)
    return {
        "name": name,
        "layer": "Ignore Raycast",
        "transform": transform,
        "components": [
            {"type": "MeshRenderer", "fields": {"mesh": "RoundedCube", "material": material, "castsShadow": False}}
        ],
    }


def hand_tree():
    tip_length = math.hypot(HAND_TIP[0], HAND_TIP[2])
    yaw = math.degrees(math.atan2(HAND_TIP[0], HAND_TIP[2]))
    finger_length = 0.9
    finger_z = tip_length - finger_length / 2
    shape = {
        "name": "Hand Shape",
        "layer": "Ignore Raycast",
        "transform": {"rotation": r4([0, yaw, 0])},
        "children": [
            # dark ink on the light floor, with a bright cuff: the hand reads at a glance
            piece("Cuff", [0, 0, finger_z - 1.2], [0.56, 0.16, 0.24], "hand cuff"),
            piece("Palm", [0, 0, finger_z - 0.82], [0.52, 0.14, 0.58], "hand"),
            piece("Knuckles", [-0.1, 0.04, finger_z - 0.5], [0.32, 0.18, 0.22], "hand"),
            piece("Thumb", [-0.3, 0.02, finger_z - 0.72], [0.14, 0.12, 0.36], "hand", [0, -28, 0]),
            piece("Index Finger", [0.12, 0.02, finger_z], [0.15, 0.12, finger_length], "hand"),
        ],
    }
    return {
        "name": "Tutorial Hand",
        "active": False,
        "layer": "Ignore Raycast",
        "children": [shape],
    }


def magnet_tree():
    body_z = MAGNET_HOLDER[2] - 0.95
    return {
        "name": "Magnet",
        "active": False,
        "layer": "Ignore Raycast",
        "transform": {"position": [0, 4, 0]},
        "children": [
            {"name": "Magnet Holder", "layer": "Ignore Raycast", "transform": {"position": MAGNET_HOLDER}},
            {
                "name": "Magnet Shape",
                "layer": "Ignore Raycast",
                "transform": {"position": [0, 0, body_z]},
                "children": [
                    piece("Bend", [0, 0, -0.3], [0.92, 0.24, 0.26], "red"),
                    piece("Arm Left", [0.34, 0, 0.02], [0.24, 0.24, 0.7], "red"),
                    piece("Arm Right", [-0.34, 0, 0.02], [0.24, 0.24, 0.7], "red"),
                    piece("Pole Left", [0.34, 0, 0.46], [0.25, 0.25, 0.2], "default"),
                    piece("Pole Right", [-0.34, 0, 0.46], [0.25, 0.25, 0.2], "default"),
                ],
            },
        ],
    }


def letter_item_tree():
    return {
        "name": "LetterItem",
        "components": [{"type": "LetterItem"}],
        "children": [
            {
                "name": "Tile",
                "transform": {
                    "position": [0, 0, CUBE_HALF + TILE_DEPTH / 2],
                    "scale": [SLOT_SIZE, SLOT_SIZE, TILE_DEPTH],
                },
                "components": [
                    {"type": "MeshRenderer", "fields": {"mesh": "RoundedCube", "material": "word slot", "castsShadow": False}}
                ],
            }
        ],
    }


def word_bar_tree():
    return {
        "name": "WordCanvas",
        "transform": {"position": BAR_POSITION, "rotation": BAR_ROTATION, "scale": [BAR_SCALE] * 3},
        "components": [
            {
                "type": "WordCanvas",
                "fields": {
                    "maxLetterCount": MAX_LETTERS,
                    "letterItemPrefab": "Game/LetterItem",
                    "slotSpacing": SLOT_SPACING,
                    "backingPadding": BACKING_PADDING,
                },
            },
            # 1080 x 1920 is the portrait shape the bar was laid out for; on a narrower screen it shrinks.
            {"type": "CameraFitter", "fields": {"referenceWidth": 1080, "referenceHeight": 1920, "referenceSize": BAR_SCALE}},
        ],
        "children": [
            {
                "name": "Rect",
                "active": False,
                "children": [
                    {
                        "name": "Backing",
                        "transform": {
                            "position": [0, 0, CUBE_HALF + TILE_DEPTH + BACKING_DEPTH / 2],
                            "scale": [SLOT_SPACING * MAX_LETTERS + 2 * BACKING_PADDING, BACKING_HEIGHT, BACKING_DEPTH],
                        },
                        "components": [
                            {"type": "MeshRenderer", "fields": {"mesh": "RoundedCube", "material": "word bar", "castsShadow": False}}
                        ],
                    },
                    {"name": "Content"},
                ],
            }
        ],
    }


GAME = {
    "Materials": {
        "name": "Scene Materials",
        "components": [
            {
                "type": "MaterialLibrary",
                "fields": {
                    "materials": [
                        {"name": "word bar", "colour": [1.0, 1.0, 1.0, 1.0], "letterColour": [1.0, 1.0, 1.0, 1.0], "specular": 0.1},
                        {"name": "word slot", "colour": [0.78, 0.76, 0.93, 1.0], "letterColour": [1.0, 1.0, 1.0, 1.0], "specular": 0.15},
                        {"name": "hand", "colour": [0.18, 0.16, 0.34, 1.0], "letterColour": [1.0, 1.0, 1.0, 1.0], "specular": 0.3},
                        {"name": "hand cuff", "colour": [1.0, 0.72, 0.18, 1.0], "letterColour": [1.0, 1.0, 1.0, 1.0], "specular": 0.3},
                        # a rejected cube blinks in this: hot red with a white letter
                        {"name": "wrong", "colour": [0.96, 0.16, 0.22, 1.0], "letterColour": [1.0, 1.0, 1.0, 1.0], "specular": 0.4},
                    ]
                },
            }
        ],
    },
    "Camera": {
        "name": "Main Camera",
        "transform": {"position": CAMERA_POSITION, "rotation": [CAMERA_PITCH, 0, 0]},
        "components": [
            {"type": "Camera", "fields": {"fieldOfView": FIELD_OF_VIEW, "nearClipPlane": 0.3, "farClipPlane": 100}}
        ],
    },
    "Floor": {
        "name": "Floor",
        "transform": {"position": [0, -0.5, 0], "scale": [40, 1, 40]},
        "components": [
            {"type": "MeshRenderer", "fields": {"mesh": "Box", "material": "floor", "castsShadow": False}},
            {"type": "BoxCollider", "fields": {"size": [1, 1, 1], "friction": 0.6}},
        ],
    },
    "Colliders": {
        "name": "Colliders",
        "components": [
            {
                "type": "Colliders",
                "fields": {
                    # the walls' inner faces lie on the inset view planes of any screen
                    "innerFaceOnPlane": True,
                    "leftMargin": 0,
                    "rightMargin": 0,
                    "bottomMargin": 0,
                    "topMargin": 0,
                    "topInset": TOP_INSET,
                    "bottomInset": BOTTOM_INSET,
                    "sideInset": SIDE_INSET,
                    "referenceResolution": list(REFERENCE_SCREEN),
                    "frustumCamera": "Main Camera",
                },
            }
        ],
    },
    "Detector": {
        "name": "Letter Detector",
        "tag": "LetterDetector",
        "layer": "Ignore Raycast",
        "transform": {"position": BAR_POSITION, "rotation": r4([DETECTOR_PITCH, 0, 0])},
        # the box a dragged cube reaches; the high one is for the boosters' moves
        "components": [detector_box(DETECTOR_LOWER)],
        "children": [
            {
                "name": "Letter Detector High",
                "tag": "LetterDetector",
                "layer": "Ignore Raycast",
                "components": [detector_box(DETECTOR_UPPER)],
            }
        ],
    },
    "Grabber": {
        "name": "Grabber",
        "components": [
            {"type": "Grabber", "fields": {"isActive": False, "GrabUpValue": HOLD_HEIGHT, "layerMask": ["Default"]}}
        ],
    },
    "VFX": {"name": "VFX Manager", "components": [{"type": "VFXManager"}]},
    "TutorialHand": hand_tree(),
    "Magnet": magnet_tree(),
    "LetterItem": letter_item_tree(),
    "WordBar": word_bar_tree(),
}


def main():
    for letter in string.ascii_uppercase:
        write(f"Letters/{letter}.json", letter_cube(letter))
    for name, tree in GAME.items():
        write(f"Game/{name}.json", tree)
    OUTPUT.finish()


if __name__ == "__main__":
    main()
