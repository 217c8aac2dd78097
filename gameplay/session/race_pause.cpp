/*
 * Saves the time scale and the grabbing state on pausing and puts both back on resuming.
 */
#include "gameplay/session/race_pause.h"

#include "engine/core/time.h"
#include "gameplay/session/race_links.h"

void RacePause::Pause() {
    // Without this guard a second call would save the scale 0 set by the first, and Resume would
    // leave time stopped.
    if (paused) {
        return;
    }
    paused = true;
    timeScale = Engine::Time::TimeScale();
    Engine::Time::SetTimeScale(0.0f);
    // Read before StopGrabbing, which switches the grabber off and would make this false.
    grabbing = RaceLinks::grabber && RaceLinks::grabber->IsActive();
    RaceLinks::StopGrabbing();
}

void RacePause::Resume() {
    if (!paused) {
        return;
    }
    paused = false;
    Engine::Time::SetTimeScale(timeScale);
    if (grabbing) {
        RaceLinks::StartGrabbing();
    }
}
