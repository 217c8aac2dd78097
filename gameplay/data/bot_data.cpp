/*
 * Loads a country's opponents and a mixed list, then draws one at random from either. Lists are
 * replaced whole, never edited in place.
 */
#include "gameplay/data/bot_data.h"

#include <string>

#include "engine/core/logger.h"
#include "gameplay/data/json_loader.h"

// Both pointers start on one shared empty list, so PickBot can dereference them before any load
// and simply gets no bot.
BotData::BotData() : localBotList(std::make_shared<const std::vector<Bot>>()), mixBotList(localBotList) {}

void BotData::LoadBotData(std::string_view countryCode) {
    auto local = std::make_shared<const std::vector<Bot>>(
        JsonLoader::Load<Bot>(std::string(kResourcePrefix) + std::string(countryCode)));
    mixBotList = std::make_shared<const std::vector<Bot>>(
        JsonLoader::Load<Bot>(std::string(kResourcePrefix) + std::string(kMixName)));
    // A country without rows falls back to the mixed list, so both rolls then draw from it.
    localBotList = local->empty() ? mixBotList : std::move(local);
}

std::optional<Bot> BotData::PickBot(const RandomRange& random) const {
    // Gives 0 to 100; rolls below kMixFromRoll take the local list, the rest the mixed one.
    const int roll = random(0, 101);
    return RandomItem(roll < kMixFromRoll ? *localBotList : *mixBotList, random);
}

std::optional<Bot> BotData::RandomItem(const std::vector<Bot>& list, const RandomRange& random) {
    if (list.empty()) {
        Engine::Logger::Error("Cannot select a random item from an empty list");
        return std::nullopt;
    }
    const int index = random(0, static_cast<int>(list.size()));
    // A scripted source may hand back anything; never read outside the list.
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) {
        Engine::Logger::Error("BotData: random index " + std::to_string(index) + " is outside the list.");
        return list.front();
    }
    return list[static_cast<std::size_t>(index)];
}
