#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Utilities {

// Registries (panels, sounds, ...) are <asset root>/Registries/<name>.json, read once per resolved
// file and shared read-only; a test that moves the asset root reads its own.
class RegistryLoader {
public:
    // The resolved path of a registry, or nullopt when the name is refused.
    static std::optional<std::string> Resolve(std::string_view registryName);
    // The file's JSON, or nullopt with the reason logged as "<origin>: no file ..." / ": not valid JSON".
    static std::optional<nlohmann::json> Read(const std::string& path, const std::string& origin);
    // "Panel registry 'UIPanelData'": kind "Panel", name "UIPanelData".
    static std::string Origin(std::string_view kind, std::string_view registryName);

    // T::FromJson(json, origin) builds the record; nullptr (logged) when the file cannot be read.
    template <class T>
    static std::shared_ptr<const T> Load(std::string_view kind, std::string_view registryName) {
        static std::map<std::string, std::shared_ptr<const T>, std::less<>> cache;
        const std::optional<std::string> path = Resolve(registryName);
        if (!path) {
            return nullptr;
        }
        if (auto it = cache.find(*path); it != cache.end()) {
            return it->second;
        }
        const std::string origin = Origin(kind, registryName);
        const std::optional<nlohmann::json> json = Read(*path, origin);
        if (!json) {
            return nullptr;
        }
        auto data = T::FromJson(*json, origin);
        cache[*path] = data;
        return data;
    }
};

}  // namespace Utilities
