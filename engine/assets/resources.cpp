/*
 * Reads a text resource from disk on each call, with no cache, trying .json before .txt and
 * returning the bytes of the first regular file unchanged.
 */
#include "engine/assets/resources.h"

#include <fstream>
#include <sstream>

#include "engine/assets/asset_root.h"
#include "engine/core/logger.h"

namespace Engine {

std::optional<std::string> Resources::LoadText(std::string_view path) {
    const std::string base = "Resources/" + std::string(path);
    for (const char* extension : {".json", ".txt"}) {
        const auto resolved = AssetRoot::Resolve(base + extension);
        // A refusal ends the search; .txt is not tried after a refused .json.
        if (!resolved) {
            return std::nullopt;  // refused; Resolve said why
        }
        std::error_code error;
        // A missing file or a directory moves on to the next extension, but a file that exists and
        // cannot be opened does not.
        if (!std::filesystem::is_regular_file(*resolved, error)) {
            continue;
        }
        std::ifstream in(*resolved, std::ios::binary);
        if (!in) {
            Logger::Warning("Resource '" + std::string(path) + "' cannot be opened");
            return std::nullopt;
        }
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    Logger::Warning("Resource '" + std::string(path) + "' not found (.json or .txt under " +
                    (AssetRoot::Get() / "Resources").string() + ")");
    return std::nullopt;
}

}  // namespace Engine
