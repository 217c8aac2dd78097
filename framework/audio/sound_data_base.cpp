/*
 * Builds the sound registry and answers lookups by name. FromJson turns each readable list entry
 * into a shared record, and Find scans them in list order, so of two records with the same name
 * only the earlier can be found.
 */
#include "framework/audio/sound_data_base.h"

#include <nlohmann/json.hpp>

#include "engine/core/logger.h"
#include "framework/core/registry_loader.h"

namespace Utilities::Audio {

std::shared_ptr<const Sound> SoundDataBase::Find(std::string_view soundName) const {
    for (const auto& sound : sounds) {
        if (sound && sound->name == soundName) {
            return sound;
        }
    }
    return nullptr;
}

std::shared_ptr<const SoundDataBase> SoundDataBase::FromJson(const nlohmann::json& json,
                                                             std::string_view origin) {
    auto data = std::make_shared<SoundDataBase>();
    auto list = json.is_object() ? json.find("sounds") : json.end();
    if (list == json.end() || !list->is_array()) {
        Engine::Logger::Error(std::string(origin) + ": a sound registry needs a \"sounds\" list");
        // An unusable document gives an empty registry, not null, so lookups in it just find
        // nothing.
        return data;
    }
    for (std::size_t i = 0; i < list->size(); ++i) {
        auto sound = std::make_shared<Sound>();
        std::string problem;
        if (!sound->Read((*list)[i], problem)) {
            Engine::Logger::Error(std::string(origin) + ": sound " + std::to_string(i) + ": " + problem);
            // One bad entry costs only itself: with entry 1 of three unreadable, entries 0 and 2
            // still load.
            continue;
        }
        data->sounds.push_back(std::move(sound));
    }
    return data;
}

std::shared_ptr<const SoundDataBase> SoundDataBase::Load(std::string_view registryName) {
    return RegistryLoader::Load<SoundDataBase>("Sound", registryName);
}

std::shared_ptr<const Sound> SoundData::FindDefault(std::string_view soundName) {
    const auto data = Default();
    return data ? data->Find(soundName) : nullptr;
}

}  // namespace Utilities::Audio
