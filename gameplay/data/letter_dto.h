#pragma once

#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

// One row of the letters table "LETTERS": what a letter is worth. All fields are text.
struct LetterDTO {
    std::string Letter;
    std::string Score;
    std::string Star;

    static LetterDTO FromJson(const nlohmann::json& row);

    // Score and Star as integers; empty when the text is not an integer.
    std::optional<int> GetScore() const;
    std::optional<int> GetStar() const;
};
