/*
 * Fills each empty race link with this component's own adapter and later clears only links still
 * pointing at it, leaving another provider untouched.
 */
#include "gameplay/screens/race_screens_link.h"

#include "gameplay/session/race_links.h"

void RaceScreensLink::Awake() {
    if (!RaceLinks::panels) {
        RaceLinks::panels = &panels;
    }
    if (!RaceLinks::sounds) {
        RaceLinks::sounds = &sounds;
    }
}

void RaceScreensLink::OnDestroy() {
    if (RaceLinks::panels == &panels) {
        RaceLinks::panels = nullptr;
    }
    if (RaceLinks::sounds == &sounds) {
        RaceLinks::sounds = nullptr;
    }
}
