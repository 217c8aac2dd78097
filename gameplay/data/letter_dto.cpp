/*
 * Copies the fields of a table row as text and converts them on request. A missing key gives an
 * empty field, which reads as no number.
 */
#include "gameplay/data/letter_dto.h"

#include <nlohmann/json.hpp>

#include "gameplay/data/json_loader.h"
#include "gameplay/data/number_text.h"

LetterDTO LetterDTO::FromJson(const nlohmann::json& row) {
    return LetterDTO{JsonLoader::TextField(row, "Letter"), JsonLoader::TextField(row, "Score"),
                     JsonLoader::TextField(row, "Star")};
}

std::optional<int> LetterDTO::GetScore() const {
    return NumberText::ParseInt(Score);
}

std::optional<int> LetterDTO::GetStar() const {
    return NumberText::ParseInt(Star);
}
