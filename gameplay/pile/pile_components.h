#pragma once

// Makes the pile's components known to templates and scenes: "Grabber", "Colliders", "CameraFitter",
// "RandomMaterial", "VFXManager", "MaterialLibrary", the race screen's "BonusBadgeView" and
// "WordCaptionView", with "Letter", the physics and the render components they sit beside. Safe to
// call more than once.
void RegisterPileComponents();
