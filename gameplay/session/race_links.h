#pragma once

#include "gameplay/session/race_analytics.h"
#include "gameplay/session/race_effects.h"
#include "gameplay/session/race_grabber.h"
#include "gameplay/session/race_level.h"
#include "gameplay/session/race_outlines.h"
#include "gameplay/session/race_panels.h"
#include "gameplay/session/race_player.h"
#include "gameplay/session/race_screen.h"
#include "gameplay/session/race_sounds.h"

// Where the race logic reaches the screens and sounds. The game scene (or a test) installs its
// adapters; a link left empty makes its calls do nothing, so the logic runs headless without them.
// `level` and `player` are the level manager and the player manager, which install themselves: the
// pieces below them (cubes, word bar) reach them only through these.
struct RaceLinks {
    static inline IRaceScreen* screen = nullptr;
    static inline IRacePanels* panels = nullptr;
    static inline IRaceSounds* sounds = nullptr;
    static inline IRaceGrabber* grabber = nullptr;
    static inline IRaceEffects* effects = nullptr;
    static inline IRaceAnalytics* analytics = nullptr;
    static inline IRaceOutlines* outlines = nullptr;
    static inline IRaceLevel* level = nullptr;
    static inline IRacePlayer* player = nullptr;

    // The scene's adapters forgotten; the managers' own links stay with the managers.
    static void Clear() {
        screen = nullptr;
        panels = nullptr;
        sounds = nullptr;
        grabber = nullptr;
        effects = nullptr;
        analytics = nullptr;
        outlines = nullptr;
    }
    static int PlaySound(std::string_view name) { return sounds ? sounds->PlaySound(name) : 0; }
    // Release, Clear and grabbing off: the usual way to stop grabbing.
    static void StopGrabbing() {
        if (grabber) {
            grabber->Release();
            grabber->Clear();
            grabber->SetActive(false);
        }
    }
    static void StartGrabbing() {
        if (grabber) {
            grabber->SetActive(true);
        }
    }
};
