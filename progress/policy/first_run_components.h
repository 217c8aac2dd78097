#pragma once

// Registers the components of the first-run and settings screens (policy, settings with its toggles,
// the testers' console, the level-up feed) and the framework's label, link and connection helpers for scene
// and panel data.
void RegisterFirstRunComponents();
