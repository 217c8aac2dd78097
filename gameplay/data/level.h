#pragma once

#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

// One row of the levels table "EN". Every field is text, as in the file; the accessors convert.
struct Level {
    std::string Id;
    std::string Word1;
    std::string Word2;
    std::string Word3;
    std::string Duration;

    static Level FromJson(const nlohmann::json& row);

    // Id as a number, 0 when it is not one.
    int GetIdNumber() const;
    // 1, 2 or 3: the index of the last word field that is not empty (0 when all are empty).
    int GetWordCount() const;
    // Word 1, 2 or 3 in invariant upper case; empty for any other index.
    std::string GetWord(int wordIndex) const;
    // The three words joined in order, as written in the table.
    std::string GetTotalWord() const;
    // Race length in seconds; empty when Duration is not a number.
    std::optional<double> GetDurationSeconds() const;
};
