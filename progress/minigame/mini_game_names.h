#pragma once

// Names the mini game uses: its panel, sounds, terms and the parts of its template.
namespace MiniGameNames {

inline constexpr const char* kPanel = "UIMiniGame";

// sounds
inline constexpr const char* kSoundWon = "LevelUnlock04";

// terms
inline constexpr const char* kTermTitle = "MiniGameTitle";
inline constexpr const char* kTermHint = "MiniGameHint";
inline constexpr const char* kTermWon = "MiniGameWon";

// parts of the panel
inline constexpr const char* kContent = "content";
inline constexpr const char* kWon = "uiMiniGameWon";
inline constexpr const char* kTitle = "Title";
inline constexpr const char* kHint = "Hint";
// The cards are "MiniGameCard0" ... "MiniGameCard8" under the content, in layout order.
inline constexpr const char* kCardPrefix = "MiniGameCard";
inline constexpr const char* kCardBack = "Back";
inline constexpr const char* kCardIcon = "Icon";
// the effect object of each token type, in the enumeration's order
inline constexpr const char* kVfx[5] = {"clueVFX", "swapVFX", "hindsightVFX", "newWordVFX", "radarVFX"};

// parts of the win screen
inline constexpr const char* kPlane = "rewardItemPlane";
inline constexpr const char* kName = "rewardItemNameText";
inline constexpr const char* kWonCaption = "WonCaption";

}  // namespace MiniGameNames
