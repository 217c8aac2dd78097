#include "framework/core/registry_loader.h"

#include <fstream>
#include <sstream>

#include "engine/assets/asset_root.h"
#include "engine/core/logger.h"

namespace Utilities {

std::optional<std::string> RegistryLoader::Resolve(std::string_view registryName) {
    const auto path = Engine::AssetRoot::Resolve("Registries/" + std::string(registryName) + ".json");
    return path ? std::optional<std::string>(path->string()) : std::nullopt;
}

std::optional<nlohmann::json> RegistryLoader::Read(const std::string& path, const std::string& origin) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Engine::Logger::Error(origin + ": no file " + path);
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    nlohmann::json json = nlohmann::json::parse(text.str(), nullptr, false);
    if (json.is_discarded()) {
        Engine::Logger::Error(origin + ": not valid JSON");
        return std::nullopt;
    }
    return json;
}

std::string RegistryLoader::Origin(std::string_view kind, std::string_view registryName) {
    return std::string(kind) + " registry '" + std::string(registryName) + "'";
}

}  // namespace Utilities
