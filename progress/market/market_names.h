#pragma once

// Names the coin market uses: its templates, sounds, terms and parts.
namespace MarketNames {

inline constexpr const char* kMarketTemplate = "Market/UIMarketMenu";
inline constexpr const char* kPurchaseInfoPanel = "UIPurchaseInfo";

// sounds
inline constexpr const char* kSoundRefused = "Button";
inline constexpr const char* kSoundBought = "CoinsPopButton";

// terms
inline constexpr const char* kTermCoins = "0Coins";
inline constexpr const char* kTermUnlimited = "Unlimited0";
inline constexpr const char* kTermUnlimitedMark = "UnlimitedHour";

// parts of the market
inline constexpr const char* kPlayerCoinText = "playerCoinText";
inline constexpr const char* kNotEnoughCoins = "notEnoughCoins";
inline constexpr const char* kTabMenu = "uiMarketTabMenu";
inline constexpr const char* kPowerUpsTab = "powerUpsTabButton";
inline constexpr const char* kPowerUpsContent = "powerUpsContent";

// parts of a buy button
inline constexpr const char* kTokenText = "tokenText";
inline constexpr const char* kPriceText = "PriceText";
inline constexpr const char* kIcon = "Icon";
inline constexpr const char* kUnlimitedBadge = "Unlimited";

// parts of the purchase confirmation
inline constexpr const char* kCoinReward = "CoinReward";
inline constexpr const char* kCoinAmount = "CoinAmount";
inline constexpr const char* kContent = "content";

}  // namespace MarketNames
