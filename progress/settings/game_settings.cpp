/*
 * Loads scene names, a panel setting and win-streak titles from a JSON resource, and finds the
 * title for a given streak. LoadResource parses the text and hands the object to Read, which
 * collects problems as text instead of stopping, and LoadResource then logs them. A text field of
 * the wrong kind keeps its present value and a refused title is dropped, so the rest still loads.
 */
#include "progress/settings/game_settings.h"

#include <nlohmann/json.hpp>

#include "engine/assets/resources.h"
#include "engine/core/logger.h"

namespace {
// Indexed by the number of a StreakType, so the order must follow the enum; the 5 and 4 used as
// bounds below must change with this list.
constexpr std::string_view kStreakNames[] = {"Newbie", "CriticalEndings", "SingleVictory", "Hunter",
                                             "Undefeatable"};
}

std::string_view StreakTypeName(StreakType type) {
    const int index = static_cast<int>(type);
    return index >= 0 && index < 5 ? kStreakNames[index] : std::string_view{};
}

const PlayerStreakTitle* GameSettings::TitleFor(int streakWinCount) const {
    for (const auto& title : playerStreakTitles) {
        // The upper bound is exclusive: 3 to 5 covers 3 and 4, and a streak of 5 belongs to a
        // title starting at 5. Where ranges overlap, the first match in list order wins.
        if (title.minWinCount <= streakWinCount && streakWinCount < title.maxWinCount) {
            // Points into playerStreakTitles, so it must not be kept across a Read that replaces
            // the list.
            return &title;
        }
    }
    return nullptr;
}

void GameSettings::Read(const nlohmann::json& json, std::vector<std::string>& problems) {
    const auto text = [&](const char* key, std::string& field) {
        if (const auto it = json.find(key); it != json.end() && !it->is_null()) {
            if (it->is_string()) {
                field = it->get<std::string>();
            } else {
                problems.push_back(std::string(key) + " must be a text");
            }
        }
    };
    text("sceneStart", sceneStart);
    text("sceneMenu", sceneMenu);
    text("sceneGame", sceneGame);
    text("showPanelOnStart", showPanelOnStart);
    const auto titles = json.find("playerStreakTitles");
    if (titles == json.end() || titles->is_null()) {
        return;
    }
    if (!titles->is_array()) {
        problems.push_back("playerStreakTitles must be a list");
        return;
    }
    // Built aside and moved in at the end. A list whose entries are all refused therefore leaves
    // no titles, while a missing, null or non-list value keeps the present ones.
    std::vector<PlayerStreakTitle> read;
    for (std::size_t i = 0; i < titles->size(); ++i) {
        const auto& entry = (*titles)[i];
        const std::string where = "playerStreakTitles[" + std::to_string(i) + "]";
        if (!entry.is_object()) {
            problems.push_back(where + " must be an object");
            continue;
        }
        PlayerStreakTitle title;
        const auto type = entry.find("type");
        // Either form is accepted: 2 and "SingleVictory" give the same type, while 2.0 is refused
        // because it is not held as an integer.
        if (type != entry.end() && type->is_number_integer() && type->get<int>() >= 0 &&
            type->get<int>() <= 4) {
            title.type = static_cast<StreakType>(type->get<int>());
        } else if (type != entry.end() && type->is_string()) {
            bool known = false;
            for (int t = 0; t < 5; ++t) {
                if (kStreakNames[t] == type->get<std::string>()) {
                    title.type = static_cast<StreakType>(t);
                    known = true;
                }
            }
            if (!known) {
                problems.push_back(where + ".type '" + type->get<std::string>() + "' is not a streak type");
                continue;
            }
        } else {
            problems.push_back(where + ".type must be 0..4 or a streak type name");
            continue;
        }
        const auto min = entry.find("minWinCount");
        const auto max = entry.find("maxWinCount");
        if (min == entry.end() || !min->is_number_integer() || max == entry.end() ||
            !max->is_number_integer()) {
            problems.push_back(where + " needs whole numbers minWinCount and maxWinCount");
            continue;
        }
        title.minWinCount = min->get<int>();
        title.maxWinCount = max->get<int>();
        read.push_back(title);
    }
    playerStreakTitles = std::move(read);
}

bool GameSettings::LoadResource(std::string_view path) {
    const auto text = Engine::Resources::LoadText(path);
    if (!text) {
        Engine::Logger::Warning("Game settings resource '" + std::string(path) +
                                "' is missing; using defaults");
        return false;
    }
    // With exceptions off, malformed text gives a discarded value instead of throwing.
    const auto json = nlohmann::json::parse(*text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        Engine::Logger::Warning("Game settings resource '" + std::string(path) +
                                "' is not a JSON object; using defaults");
        return false;
    }
    std::vector<std::string> problems;
    Read(json, problems);
    for (const auto& problem : problems) {
        Engine::Logger::Warning("Game settings resource '" + std::string(path) + "': " + problem);
    }
    // True even when problems were logged; false means that no field was changed.
    return true;
}
