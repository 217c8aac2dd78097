/*
 * Maps a table row to text fields and derives words, counts and numbers from them at each call.
 */
#include "gameplay/data/level.h"

#include <nlohmann/json.hpp>

#include "engine/localization/text_case.h"
#include "gameplay/data/json_loader.h"
#include "gameplay/data/number_text.h"

Level Level::FromJson(const nlohmann::json& row) {
    return Level{JsonLoader::TextField(row, "Id"), JsonLoader::TextField(row, "Word1"),
                 JsonLoader::TextField(row, "Word2"), JsonLoader::TextField(row, "Word3"),
                 JsonLoader::TextField(row, "Duration")};
}

int Level::GetIdNumber() const {
    // The 0 also tells LevelManager::PlayedLevel to use the profile's level instead.
    return NumberText::ParseInt(Id).value_or(0);
}

// Checked from the last field back: with Word1 and Word3 filled and Word2 empty the result is 3,
// not 2.
int Level::GetWordCount() const {
    if (!Word3.empty()) {
        return 3;
    }
    if (!Word2.empty()) {
        return 2;
    }
    return Word1.empty() ? 0 : 1;
}

std::string Level::GetWord(int wordIndex) const {
    switch (wordIndex) {
        case 1:
            return Engine::TextCase::ToUpperInvariant(Word1);
        case 2:
            return Engine::TextCase::ToUpperInvariant(Word2);
        case 3:
            return Engine::TextCase::ToUpperInvariant(Word3);
        default:
            return {};
    }
}

std::string Level::GetTotalWord() const {
    return Word1 + Word2 + Word3;
}

std::optional<double> Level::GetDurationSeconds() const {
    return NumberText::ParseDouble(Duration);
}
