/*
 * Ties one sound effect to the object's active state: enabling asks the sound manager for a source
 * and keeps a reference to it, disabling stops that source.
 */
#include "framework/audio/play_sound.h"

#include <nlohmann/json.hpp>

#include "engine/core/logger.h"
#include "framework/audio/sound_fields.h"
#include "framework/audio/sound_manager.h"

namespace Utilities::Audio {

void PlaySound::SetMixeGroup(std::shared_ptr<Engine::AudioMixerGroup> group) {
    mixerGroup = std::move(group);
    if (source && mixerGroup) {
        source->SetOutputAudioMixerGroup(mixerGroup);
    }
}

void PlaySound::Deserialize(const nlohmann::json& fields) {
    ReadSoundField(fields, "PlaySound", "sound", sound);
    if (auto it = fields.find("mixerGroup"); it != fields.end()) {
        if (it->is_string()) {
            mixerGroup = Engine::AudioMixerGroup::Find(it->get<std::string>());
        } else {
            Engine::Logger::Warning("PlaySound: field \"mixerGroup\" must be a group name");
        }
    }
}

void PlaySound::OnEnable() {
    auto* manager = SoundManager::ins();
    if (!sound || manager == nullptr) {
        return;
    }
    source = manager->PlaySound(*sound, "");
    // The manager has already applied the record's own mixer by now, so a group set on this
    // component replaces it. There is no source when sounds are switched off.
    if (source && mixerGroup) {
        source->SetOutputAudioMixerGroup(mixerGroup);
    }
}

void PlaySound::OnDisable() {
    if (source) {
        source->Stop();
    }
}

}  // namespace Utilities::Audio
