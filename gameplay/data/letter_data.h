#pragma once

#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "gameplay/data/letter_dto.h"

// Holds the letters table for the whole run of the app; fills itself when it starts.
class LetterData : public Engine::Component {
public:
    void Start() override { LoadLetterData(); }

    static constexpr std::string_view kResourceName = "LETTERS";

    // What a letter without a row (or with a broken value) is worth.
    static constexpr int kFallbackScore = 1;
    static constexpr int kFallbackStar = 1;

    // letterDTOList = the rows of "LETTERS", in file order.
    void LoadLetterData();

    // The first row whose letter equals the character in invariant upper case; null when none.
    // `character` is one character as UTF-8 ("e", "E", "İ").
    const LetterDTO* FindLetter(std::string_view character) const;
    const LetterDTO* FindLetter(char character) const { return FindLetter(std::string_view(&character, 1)); }
    // The letter's Score and Star, or 1 and 1 when it has no row.
    int GetScore(std::string_view character) const;
    int GetStar(std::string_view character) const;
    int GetScore(char character) const { return GetScore(std::string_view(&character, 1)); }
    int GetStar(char character) const { return GetStar(std::string_view(&character, 1)); }

    std::vector<LetterDTO> letterDTOList;
};
