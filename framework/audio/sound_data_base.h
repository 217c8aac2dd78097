#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "framework/audio/sound.h"

namespace Utilities::Audio {

// The sound registry: the game's sound records, read from <assets>/Registries/<name>.json as
// { "sounds": [ { "name": ..., "clips": [...], ... } ] }. Shared and read-only once loaded.
struct SoundDataBase {
    virtual ~SoundDataBase() = default;

    std::vector<std::shared_ptr<const Sound>> sounds;

    // The first record with this exact name, or nullptr.
    std::shared_ptr<const Sound> Find(std::string_view soundName) const;

    // Builds a registry from its JSON; records that cannot be read are left out, each logged with
    // `origin` and the reason.
    static std::shared_ptr<const SoundDataBase> FromJson(const nlohmann::json& json, std::string_view origin);
    // The registry file Registries/<registryName>.json, read once and shared; nullptr (with an error
    // naming the file) when it is missing or not a registry.
    static std::shared_ptr<const SoundDataBase> Load(std::string_view registryName);
};

// The registry the game's data uses ("SoundData").
struct SoundData : SoundDataBase {
    static constexpr const char* kDefaultName = "SoundData";
    // The shared "SoundData" registry, or nullptr when it cannot be read.
    static std::shared_ptr<const SoundDataBase> Default() { return Load(kDefaultName); }
    // A record of the default registry by name, for fields that name a sound; nullptr when unknown.
    static std::shared_ptr<const Sound> FindDefault(std::string_view soundName);
};

}  // namespace Utilities::Audio
