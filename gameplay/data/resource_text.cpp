/*
 * Maps a resource name to a .json file below a root folder and reads it whole. Load checks the
 * name with IsSafeName before it builds a path, and asks GetRoot each time, so a SetRoot call
 * takes effect from the next load.
 */
#include "gameplay/data/resource_text.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/core/logger.h"

namespace {

std::filesystem::path& ChosenRoot() {
    // Built at first use, so the root can be set even during static initialisation.
    static std::filesystem::path root;
    return root;
}

}  // namespace

bool ResourceText::IsSafeName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.back() == '/') {
        return false;
    }
    std::size_t start = 0;
    // Checks one part between slashes per turn: "USERS/TR" gives "USERS", then "TR"; start is then
    // 9, past the size of 8, and the loop ends.
    while (start <= name.size()) {
        std::size_t end = name.find('/', start);
        if (end == std::string_view::npos) {
            end = name.size();
        }
        const std::string_view part = name.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") {
            return false;
        }
        for (char c : part) {
            // Backslashes, colons and control bytes have no place in a resource name.
            if (c == '\\' || c == ':' || static_cast<unsigned char>(c) < 0x20) {
                return false;
            }
        }
        start = end + 1;
    }
    return true;
}

std::filesystem::path ResourceText::GetRoot() {
    if (!ChosenRoot().empty()) {
        return ChosenRoot();
    }
    if (const char* env = std::getenv("WR_RESOURCES_DIR"); env != nullptr && *env != '\0') {
        return env;
    }
    if (const char* env = std::getenv("WR_SOURCE_DIR"); env != nullptr && *env != '\0') {
        return std::filesystem::path(env) / "assets" / "Resources";
    }
    // This WR_SOURCE_DIR is the build-time macro, used when neither environment variable is set.
    return std::filesystem::path(WR_SOURCE_DIR) / "assets" / "Resources";
}

void ResourceText::SetRoot(std::filesystem::path root) {
    ChosenRoot() = std::move(root);
}

std::optional<std::string> ResourceText::Load(std::string_view name) {
    if (!IsSafeName(name)) {
        Engine::Logger::Error("ResourceText: refused the resource name \"" + std::string(name) + "\"");
        return std::nullopt;
    }
    const std::filesystem::path path = GetRoot() / (std::string(name) + ".json");
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // An empty file gives an empty string, while a file that cannot be opened gives nullopt.
    return text.str();
}
