#pragma once

// Registers the economy's components for scene and template data: "DB" (the catalogue, for the
// start scene), "UsableItemRewardItem", "ChestRewards", "InfiniteClue", "InfiniteSkip", the chest
// panel's "UIChest", "ChestModel" and "ChestEffect", and the menu scene's components.
// Safe to call again.
void RegisterEconomyComponents();
