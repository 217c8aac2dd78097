/*
 * Turns a resource path into text and the text into a JSON array of rows. Load first calls
 * GetContentFromResources, which leaves the raw text in the static textAsset, then
 * LoadFromContent, which parses it and drops that text again. textAsset is shared by the whole
 * class, so loads are meant to run one after another.
 */
#include "gameplay/data/json_loader.h"

#include <cctype>

#include "engine/assets/resources.h"

std::string JsonLoader::RemoveFileExtension(std::string_view path) {
    if (path.size() <= 4) {
        return std::string(path);
    }
    std::string tail(path.substr(path.size() - FILE_EXTENSION.size()));
    for (char& c : tail) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (tail == FILE_EXTENSION) {
        return std::string(path.substr(0, path.size() - FILE_EXTENSION.size()));
    }
    return std::string(path);
}

std::string JsonLoader::RemoveLeadingDirectorySeparator(std::string_view path) {
    if (!path.empty() && (path.front() == '/' || path.front() == '\\')) {
        return std::string(path.substr(1));
    }
    return std::string(path);
}

std::string JsonLoader::GetContentFromResources(std::string_view path) {
    // The extension goes first, then the separator: "/LETTERS.json" becomes "LETTERS". Both "/"
    // and ".json" end up empty and are refused below.
    const std::string name = RemoveLeadingDirectorySeparator(RemoveFileExtension(path));
    if (name.empty()) {
        Engine::Logger::Error("ReturnFileResource -> path is empty.");
        return {};
    }
    textAsset = Engine::Resources::LoadText(name);
    return textAsset.value_or(std::string());
}

std::string JsonLoader::TextField(const nlohmann::json& row, const char* key) {
    const auto found = row.find(key);
    if (found == row.end()) {
        return {};
    }
    if (found->is_string()) {
        return found->get<std::string>();
    }
    if (found->is_number()) {
        // A whole 3 becomes "3", but 3.0 becomes "3.0", which NumberText::ParseInt does not
        // accept.
        return found->dump();
    }
    return {};
}

std::optional<nlohmann::json> JsonLoader::ParseArray(std::string_view content) {
    if (content.empty()) {
        Engine::Logger::Warning("ReturnDatabase -> result text is empty.");
        return std::nullopt;
    }
    // With exceptions switched off, bad input comes back as a discarded value instead of a throw.
    nlohmann::json parsed = nlohmann::json::parse(content, nullptr, false);
    // A broken table must not take the game down: it loads as no rows, loudly.
    if (parsed.is_discarded()) {
        Engine::Logger::Error("ReturnDatabase -> result text is not valid JSON.");
        return std::nullopt;
    }
    if (!parsed.is_array()) {
        Engine::Logger::Error("ReturnDatabase -> result text is not a JSON array of rows.");
        return std::nullopt;
    }
    return parsed;
}
