/*
 * Connects the menu's hooks to the boosters panel and the social session, and turns chest claims
 * into lines on stderr. Register assigns the menu hooks, while ReportChests separately assigns the
 * claim callback, which formats each reward through ChestLine.
 */
#include "app/menu_links.h"

#include <iostream>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/core/object.h"
#include "gameplay/screens/ui_boosters.h"
#include "progress/catalogue/asset_usable_item.h"
#include "progress/chests/ui_chest.h"
#include "progress/menu/menu_hooks.h"
#include "progress/profile/token_type.h"
#include "social/session/vemra_social.h"

namespace MenuLinks {

void Register() {
    // A null panel, or one without a UIBoosters component, is passed over silently.
    MenuHooks::prepareBoosters = [](Engine::Object* panel) {
        if (auto* boosters = panel ? panel->GetComponent<UIBoosters>() : nullptr) {
            boosters->Prepare(0.0f, std::nullopt, false);
        }
    };
    // The session is looked up at each call, so a later sign-in shows; no session counts as not
    // authenticated.
    MenuHooks::socialAuthenticated = [] {
        const auto* social = Vemra::SocialApi::VemraSocial::ins();
        return social && social->isAuthenticated;
    };
    // A guest session is not a registration: the friends and profile tabs wait for a real account.
    MenuHooks::socialRegistered = [] {
        const auto* social = Vemra::SocialApi::VemraSocial::ins();
        return social && social->isAuthenticated && !social->isGuest;
    };
}

std::string ChestLine(ChestType type, const ChestReward& reward) {
    nlohmann::ordered_json line;
    line["chest"] = type == ChestType::StarChest ? "StarChest" : "LevelChest";
    line["coins"] = reward.coinAmount;
    // Starts as an empty object, so a chest without items still prints "tokens":{}.
    nlohmann::ordered_json tokens = nlohmann::ordered_json::object();
    for (const UsableItemReward& item : reward.usableItemRewards) {
        if (item.usableItem) {
            const std::string name(TokenTypeName(item.usableItem->tokenType));
            // Rewards sharing a token name add up: amounts 2 and 3 give 5.
            tokens[name] = tokens.value(name, 0) + item.amount;
        }
    }
    line["tokens"] = tokens;
    return "chest: " + line.dump();
}

void ReportChests() {
    UIChest::claimReported = [](ChestType type, const ChestReward& reward) {
        std::cerr << ChestLine(type, reward) << std::endl;
    };
}

}  // namespace MenuLinks
