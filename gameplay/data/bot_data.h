#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "gameplay/data/bot.h"
#include "gameplay/data/random_range.h"

// Holds the bot identities of the player's country and of mixed countries. Both lists are shared so
// that a country without bots can use the very same list as the mixed one. Empty until the social
// client knows the country and calls LoadBotData.
class BotData : public Engine::Component {
public:
    using BotList = std::shared_ptr<const std::vector<Bot>>;

    static constexpr std::string_view kResourcePrefix = "USERS/";
    static constexpr std::string_view kMixName = "MIX";
    // A draw of 0..100 below this picks a local bot, from it up a mixed one.
    static constexpr int kMixFromRoll = 90;

    BotData();

    // localBotList = "USERS/<countryCode>", mixBotList = "USERS/MIX"; a country without rows uses
    // the mixed list. Each call replaces both lists.
    void LoadBotData(std::string_view countryCode);

    // Draws r in 0..100: r < 90 picks uniformly from the local list, else from the mixed list.
    // Empty when the chosen list is empty (logged as an error).
    std::optional<Bot> PickBot(const RandomRange& random = DefaultRandomRange()) const;
    // A uniform pick from a list; empty (logged) when the list is empty.
    static std::optional<Bot> RandomItem(const std::vector<Bot>& list, const RandomRange& random);

    BotList localBotList;
    BotList mixBotList;
};
