/*
 * Gives race code one place to ask for letter scores, stars and the balance. The data holders are
 * looked up in the loaded scenes on each call and may be null, so the letter methods have a
 * fallback. The balance lives in one static record, shared by Balance, which fills it from the
 * resource, and LoadBalanceFile, which replaces it from a given file. Both parse through
 * ParseLogged, so a faulty table is reported in the same way from either source.
 */
#include "gameplay/level/race_tables.h"

#include <fstream>
#include <sstream>

#include "engine/assets/asset_root.h"
#include "engine/core/logger.h"
#include "engine/core/scene_manager.h"
#include "gameplay/data/bot_data.h"
#include "gameplay/data/json_loader.h"
#include "gameplay/data/letter_data.h"
#include "gameplay/data/level_data.h"
#include "gameplay/level/race_balance.h"

LevelData* RaceTables::Levels() {
    return Engine::SceneManager::FindObjectOfType<LevelData>(true);
}

LetterData* RaceTables::Letters() {
    return Engine::SceneManager::FindObjectOfType<LetterData>(true);
}

BotData* RaceTables::Bots() {
    return Engine::SceneManager::FindObjectOfType<BotData>(true);
}

namespace {

struct LoadedBalance {
    RaceBalance balance;
    std::optional<std::filesystem::path> root;  // the asset root it came from; none for a given file
    // Kept apart from the table's contents: it is also true after a failed read, when the balance
    // is empty.
    bool loaded = false;
};

LoadedBalance& Current() {
    static LoadedBalance current;
    return current;
}

// The parsed table, or none after logging why `source` cannot be used.
std::optional<RaceBalance> ParseLogged(const std::string& text, const std::string& source) {
    std::vector<std::string> problems;
    std::optional<RaceBalance> parsed = RaceBalance::Parse(text, problems);
    if (parsed) {
        return parsed;
    }
    // Each fault goes on its own indented line, so one log entry holds the whole list.
    std::string joined;
    for (const std::string& problem : problems) {
        joined += "\n  " + problem;
    }
    Engine::Logger::Error("RaceTables: the balance table " + source + " cannot be used:" + joined);
    return std::nullopt;
}

}  // namespace

const RaceBalance& RaceTables::Balance() {
    LoadedBalance& current = Current();
    const std::filesystem::path root = Engine::AssetRoot::Get();
    // A table from a given file has no root, so a root change does not replace it.
    if (!current.loaded || (current.root && *current.root != root)) {
        const std::string text = JsonLoader::GetContentFromResources(RaceBalance::kResourceName);
        std::string quoted = "\"";
        quoted.append(RaceBalance::kResourceName).append("\"");
        // A broken table is stored as an empty one and marked loaded, so its faults are logged
        // once per root and not on each call. The record is overwritten in place: pointers to
        // bands or paces taken earlier do not survive a reload.
        current.balance = ParseLogged(text, quoted).value_or(RaceBalance{});
        current.root = root;
        current.loaded = true;
    }
    return current.balance;
}

bool RaceTables::LoadBalanceFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Engine::Logger::Error("RaceTables: cannot open the balance table " + file.string());
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // Parsed before the shared record is touched, so a faulty file leaves the earlier balance in
    // use.
    std::optional<RaceBalance> parsed = ParseLogged(text.str(), file.string());
    if (!parsed) {
        return false;
    }
    LoadedBalance& current = Current();
    current.balance = std::move(*parsed);
    current.root.reset();
    current.loaded = true;
    return true;
}

int RaceTables::LetterScore(char letter) {
    const LetterData* letters = Letters();
    return letters ? letters->GetScore(letter) : LetterData::kFallbackScore;
}

RaceState::LetterValue RaceTables::LetterValueOf(char letter) {
    const LetterData* letters = Letters();
    // The row is looked up only to learn whether it exists; the values still come from GetScore
    // and GetStar, as in the single-value methods.
    const LetterDTO* row = letters ? letters->FindLetter(letter) : nullptr;
    if (!row) {
        return {};
    }
    return {letters->GetScore(letter), letters->GetStar(letter), true};
}

int RaceTables::LetterStar(char letter) {
    const LetterData* letters = Letters();
    return letters ? letters->GetStar(letter) : LetterData::kFallbackStar;
}
