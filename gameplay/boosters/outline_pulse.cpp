/*
 * Runs at most one dilation tween at a time and remembers the resting dilation, so that
 * overlapping pulses and Restore all return to the same value.
 */
#include "gameplay/boosters/outline_pulse.h"

#include "engine/core/component.h"
#include "engine/core/tweens.h"
#include "gameplay/session/race_links.h"

void OutlinePulse::Pulse(Engine::Component& host, int times, float seconds) {
    if (!RaceLinks::outlines) {
        return;
    }
    // The resting value is read only when no pulse is running. Read in mid-pulse, a passing value
    // such as 6 would become the new rest.
    if (tween.IsActive()) {
        tween.Kill();
    } else {
        baseDilation = RaceLinks::outlines->Dilation();
    }
    // Each pulse starts from rest, which is also where the yoyo's return leg ends: `times` 2 gives
    // 4 loops, up, down, up, down.
    RaceLinks::outlines->SetDilation(baseDilation);
    // Read the link on every step: the scene that installed it may go while a pulse runs.
    tween = Engine::Tween::To<int>([] { return RaceLinks::outlines ? RaceLinks::outlines->Dilation() : 0; },
                                   [](int value) {
                                       if (RaceLinks::outlines) {
                                           RaceLinks::outlines->SetDilation(value);
                                       }
                                   },
                                   kDilation, seconds)
                .SetLoops(times * 2, Engine::LoopType::Yoyo)
                .SetTarget(host.LifeToken(), &host);
}

void OutlinePulse::Restore() {
    if (tween.IsActive()) {
        tween.Kill();
    }
    if (RaceLinks::outlines) {
        RaceLinks::outlines->SetDilation(baseDilation);
    }
}
