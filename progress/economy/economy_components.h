#pragma once

// Registers the economy's components for scene and template data: "DB" (the catalogue, for the
// start scene), "UsableItemRewardItem", "ChestRewards", "InfiniteClue" and "InfiniteSkip".
// Safe to call again.
void RegisterEconomyComponents();
