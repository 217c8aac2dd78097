#pragma once

// Registers the mini game's components for its panel template.
void RegisterMiniGameComponents();
