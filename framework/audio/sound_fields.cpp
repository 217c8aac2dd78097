/*
 * Resolves a sound name in a component's fields to the shared record of the default registry, so
 * that components hold a record pointer instead of a name.
 */
#include "framework/audio/sound_fields.h"

#include <nlohmann/json.hpp>

#include "engine/core/logger.h"
#include "framework/audio/sound_data_base.h"

namespace Utilities::Audio {

void ReadSoundField(const nlohmann::json& fields, std::string_view component, std::string_view key,
                    std::shared_ptr<const Sound>& sound) {
    auto it = fields.find(key);
    if (it == fields.end()) {
        return;
    }
    const std::string where = std::string(component) + ": field \"" + std::string(key) + "\"";
    // An explicit null is a valid way to say no sound, so it clears the field without a warning.
    if (it->is_null()) {
        sound = nullptr;
        return;
    }
    if (!it->is_string()) {
        Engine::Logger::Warning(where + " must be a sound name");
        sound = nullptr;
        return;
    }
    sound = SoundData::FindDefault(it->get<std::string>());
    if (!sound) {
        Engine::Logger::Warning(where + ": no sound named \"" + it->get<std::string>() + "\" in " +
                                SoundData::kDefaultName);
    }
}

}  // namespace Utilities::Audio
