/*
 * Loads the letters table and answers what a character is worth. GetScore and GetStar look up the
 * row with FindLetter, then pass its parsed number through ValueOr; a missing row gives the
 * fallback silently, an unreadable value gives it with an error. Until the table is loaded,
 * lookups find no row.
 */
#include "gameplay/data/letter_data.h"

#include <string>

#include "engine/core/logger.h"
#include "engine/localization/text_case.h"
#include "gameplay/data/json_loader.h"

namespace {

char AsciiUpper(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// UTF-8 uses bytes from 0x80 up only inside longer sequences, so one byte below that is a complete
// character.
bool IsAsciiChar(std::string_view text) {
    return text.size() == 1 && static_cast<unsigned char>(text[0]) < 0x80;
}

// The row's value, or the fallback with an error naming the letter when the table holds no integer.
int ValueOr(const LetterDTO& row, const std::optional<int>& value, const char* field, int fallback) {
    if (value) {
        return *value;
    }
    Engine::Logger::Error("LetterData: letter \"" + row.Letter + "\" has a " + field +
                          " that is not an integer.");
    return fallback;
}

}  // namespace

void LetterData::LoadLetterData() {
    letterDTOList = JsonLoader::Load<LetterDTO>(kResourceName);
}

// The result points into letterDTOList and is valid only until that list changes.
const LetterDTO* LetterData::FindLetter(std::string_view character) const {
    // Letters are plain ASCII in practice: compare them without building upper-case copies.
    if (IsAsciiChar(character)) {
        const char wanted = AsciiUpper(character[0]);
        for (const LetterDTO& row : letterDTOList) {
            if (row.Letter.size() == 1 && AsciiUpper(row.Letter[0]) == wanted) {
                return &row;
            }
            // A row that is not one ASCII character may still have the wanted letter as its upper
            // case, so it takes the full conversion.
            if (!IsAsciiChar(row.Letter) &&
                Engine::TextCase::ToUpperInvariant(row.Letter) == std::string(1, wanted)) {
                return &row;
            }
        }
        return nullptr;
    }
    const std::string wanted = Engine::TextCase::ToUpperInvariant(character);
    for (const LetterDTO& row : letterDTOList) {
        if (Engine::TextCase::ToUpperInvariant(row.Letter) == wanted) {
            return &row;
        }
    }
    return nullptr;
}

int LetterData::GetScore(std::string_view character) const {
    const LetterDTO* row = FindLetter(character);
    return row ? ValueOr(*row, row->GetScore(), "Score", kFallbackScore) : kFallbackScore;
}

int LetterData::GetStar(std::string_view character) const {
    const LetterDTO* row = FindLetter(character);
    return row ? ValueOr(*row, row->GetStar(), "Star", kFallbackStar) : kFallbackStar;
}
