#include "gameplay/screens/race_screens_link.h"

#include "gameplay/session/race_links.h"

void RaceScreensLink::Awake() {
    RaceLinks::panels = &adapter;
}

void RaceScreensLink::OnDestroy() {
    if (RaceLinks::panels == &adapter) {
        RaceLinks::panels = nullptr;
    }
}
