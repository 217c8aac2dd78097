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
import pathlib
import string

ROOT = pathlib.Path(__file__).resolve().parents[2] / "assets" / "Prefabs"

CUBE_SCALE = 0.7
HOLD_HEIGHT = 2.0


def write(relative, tree):
    path = ROOT / relative
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(json.dumps(tree, indent=2) + "\n", encoding="utf-8")


def letter_cube(letter):
    return {
        "name": "Letter " + letter,
        "transform": {"scale": [CUBE_SCALE] * 3},
        "components": [
            {"type": "MeshRenderer", "fields": {"mesh": "RoundedCube", "material": "default", "letter": letter}},
            {"type": "BoxCollider", "fields": {"size": [1, 1, 1], "friction": 0.5, "bounciness": 0.1}},
            {"type": "Rigidbody", "fields": {"mass": 1.0, "drag": 0.1, "angularDrag": 0.5}},
            {"type": "Letter", "fields": {"value": letter}},
            {"type": "RandomMaterial", "fields": {"materialIndex": 0}},
        ],
    }


GAME = {
    "Camera": {
        "name": "Main Camera",
        "transform": {"position": [0, 14, -3.5], "rotation": [80, 0, 0]},
        "components": [
            {"type": "Camera", "fields": {"fieldOfView": 60, "nearClipPlane": 0.3, "farClipPlane": 100}}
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
                    "leftMargin": 2.65,
                    "rightMargin": -2.65,
                    "bottomMargin": -10.7,
                    "topMargin": 3.3,
                    "frustumCamera": "Main Camera",
                },
            }
        ],
    },
    "Detector": {
        "name": "Letter Detector",
        "tag": "LetterDetector",
        "layer": "Ignore Raycast",
        "transform": {"position": [0, HOLD_HEIGHT, 5.0]},
        "components": [{"type": "BoxCollider", "fields": {"size": [4, 2, 1.6], "isTrigger": True}}],
        "children": [
            {
                "name": "Detector Pad",
                "layer": "Ignore Raycast",
                "transform": {"position": [0, -1.98, 0], "scale": [4, 0.02, 1.6]},
                "components": [
                    {"type": "MeshRenderer", "fields": {"mesh": "Box", "material": "green", "castsShadow": False}}
                ],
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
    "TutorialHand": {
        "name": "Tutorial Hand",
        "active": False,
        "layer": "Ignore Raycast",
        "transform": {"position": [0, 3, 0], "scale": [0.35, 0.1, 0.6]},
        "components": [{"type": "MeshRenderer", "fields": {"mesh": "RoundedCube", "material": "yellow"}}],
    },
    "Magnet": {
        "name": "Magnet",
        "active": False,
        "layer": "Ignore Raycast",
        "transform": {"position": [0, 4, 0], "scale": [0.8, 0.3, 0.8]},
        "components": [{"type": "MeshRenderer", "fields": {"mesh": "RoundedCube", "material": "red"}}],
    },
}


def main():
    for letter in string.ascii_uppercase:
        write(f"Letters/{letter}.json", letter_cube(letter))
    for name, tree in GAME.items():
        write(f"Game/{name}.json", tree)


if __name__ == "__main__":
    main()
