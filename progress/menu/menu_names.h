#pragma once

// Names the menu scene uses: panels of the panel registry, sounds of the sound registry, terms of the
// localisation table and the parts of the menu templates.
namespace MenuNames {

// panels
inline constexpr const char* kMenuPanel = "UIMenu";
inline constexpr const char* kPolicyPanel = "UIPolicy";
inline constexpr const char* kMiniGamePanel = "UIMiniGame";
inline constexpr const char* kChestPanel = "UIChest";
inline constexpr const char* kBoostersPanel = "UIBoosters";
inline constexpr const char* kSettingsPanel = "UISettings";

// sounds
inline constexpr const char* kSoundButton = "Button";
inline constexpr const char* kSoundChestOpen = "Buy01";
inline constexpr const char* kSoundCoin = "Coin03";

// terms
inline constexpr const char* kTermLevel = "Level";
inline constexpr const char* kTermFull = "Full";

// events raised for the scene's tutorials (framework/tutorial channels)
// The home screen's entry sequence is over and the screen takes presses: a tutorial listed with this
// condition may start without fighting the mini game or the input switch.
inline constexpr const char* kEventHomeScreenIdle = "HomeScreenIdle";

// parts of "UIMenu"
inline constexpr const char* kMainMenu = "UIMainMenu";
inline constexpr const char* kMarketMenu = "UIMarketMenu";
inline constexpr const char* kLeaderboardMenu = "UILeaderboardMenu";
inline constexpr const char* kBottomPanel = "BottomPanel";

// parts of the main menu
inline constexpr const char* kLevelRadialSlider = "levelRadialSlider";
inline constexpr const char* kLevelChestSlider = "levelChestSlider";
inline constexpr const char* kStarChestSlider = "starChestSlider";
inline constexpr const char* kLevelChestFill = "levelChestFill";
inline constexpr const char* kStarChestFill = "starChestFill";
inline constexpr const char* kLevelChestText = "levelChestText";
inline constexpr const char* kStarChestText = "starChestText";
inline constexpr const char* kLevelChestButton = "levelChestButton";
inline constexpr const char* kStarChestButton = "starChestButton";
inline constexpr const char* kPlayerCoinImage = "playerCoinImage";
inline constexpr const char* kPlayerCoinText = "playerCoinText";
inline constexpr const char* kPlayerStarText = "playerStarText";
inline constexpr const char* kPlayerLevelText = "playerLevelText";
inline constexpr const char* kPlayButton = "playButton";
inline constexpr const char* kAddCoinButton = "addCoinButton";
inline constexpr const char* kSettingsButton = "settingsButton";

// parts of the bottom bar, per tab: "<tab>MenuButton", "<tab>Text", "<tab>SelectedBgImage"
inline constexpr const char* kTabNames[] = {"market", "leaderboard", "main", "social", "profile"};
inline constexpr const char* kMarketFreeNotification = "marketFreeNotification";
inline constexpr const char* kSelectedBg = "selectedBg";

}  // namespace MenuNames
