#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/logger.h"

// Reads the game's data tables: JSON arrays of rows in the packaged text resources.
// A row type T provides `static T FromJson(const nlohmann::json& row)`.
class JsonLoader {
public:
    static constexpr std::string_view FILE_EXTENSION = ".json";

    // "letters.JSON" -> "letters"; paths of 4 characters or fewer are returned as they are.
    static std::string RemoveFileExtension(std::string_view path);
    // "/LETTERS" -> "LETTERS" (either directory separator).
    static std::string RemoveLeadingDirectorySeparator(std::string_view path);
    // The text of the resource named by the path, or empty when there is none.
    static std::string GetContentFromResources(std::string_view path);

    // The rows of a JSON array, in file order. Empty content, bad JSON or a non-array gives no rows
    // and a log line; rows that are not objects are skipped with a warning.
    template <typename T>
    static std::vector<T> LoadFromContent(std::string_view content) {
        std::vector<T> rows;
        std::optional<nlohmann::json> array = ParseArray(content);
        textAsset.reset();  // the raw text is not needed once parsed
        if (!array) {
            return rows;
        }
        rows.reserve(array->size());
        for (std::size_t i = 0; i < array->size(); ++i) {
            const nlohmann::json& row = (*array)[i];
            if (!row.is_object()) {
                Engine::Logger::Warning("ReturnDatabase -> row " + std::to_string(i + 1) +
                                        " is not an object; skipped.");
                continue;
            }
            rows.push_back(T::FromJson(row));
        }
        return rows;
    }

    template <typename T>
    static std::vector<T> Load(std::string_view path) {
        return LoadFromContent<T>(GetContentFromResources(path));
    }

    // The value of a key as text: text as it is, a number as its decimal text, anything else or a
    // missing key as empty.
    static std::string TextField(const nlohmann::json& row, const char* key);

    // The text resource most recently looked up, held until it has been parsed.
    static inline std::optional<std::string> textAsset;

private:
    static std::optional<nlohmann::json> ParseArray(std::string_view content);
};
