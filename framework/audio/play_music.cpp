/*
 * Turns scene fields into a delayed music request. Start, when playOnStart is set, calls Play,
 * which goes through a delayed invoke to InvokePlay, and that hands the record to the current
 * sound manager. The manager is looked up at each use and not kept, so without a record or a
 * manager nothing happens.
 */
#include "framework/audio/play_music.h"

#include <nlohmann/json.hpp>

#include "engine/core/logger.h"
#include "framework/audio/sound_fields.h"
#include "framework/audio/sound_manager.h"
#include "framework/core/mono_extensions.h"

namespace Utilities::Audio {

void PlayMusic::Play() {
    MonoExtensions::_Invoke(*this, &PlayMusic::InvokePlay, delay);
}

void PlayMusic::InvokePlay() {
    auto* manager = SoundManager::ins();
    if (!music || manager == nullptr) {
        return;
    }
    // The manager sets the record's own volume first and then calls this hook, so the component's
    // volume wins: a record at 1.0 with 0.5 here plays at 0.5. It is copied into the lambda
    // because the next-track watcher keeps the hook and calls it again later, when this component
    // may be gone.
    const float wanted = volume;
    manager->PlayMusic(*music, playNextMusic, true, true, [wanted](const std::string&, const std::string&) {
        if (auto* current = SoundManager::ins()) {
            current->SetMusicVolume(wanted);
        }
    });
}

void PlayMusic::Stop() {
    if (auto* manager = SoundManager::ins(); music && manager != nullptr) {
        manager->StopMusic();
    }
}

void PlayMusic::Deserialize(const nlohmann::json& fields) {
    auto readBool = [&](const char* key, bool& out) {
        if (auto it = fields.find(key); it != fields.end()) {
            if (it->is_boolean()) {
                out = it->get<bool>();
            } else {
                Engine::Logger::Warning(std::string("PlayMusic: field \"") + key +
                                        "\" must be true or false");
            }
        }
    };
    auto readFloat = [&](const char* key, float& out) {
        if (auto it = fields.find(key); it != fields.end()) {
            if (it->is_number()) {
                out = it->get<float>();
            } else {
                Engine::Logger::Warning(std::string("PlayMusic: field \"") + key + "\" must be a number");
            }
        }
    };
    readBool("playOnStart", playOnStart);
    readBool("playNextMusic", playNextMusic);
    readFloat("delay", delay);
    readFloat("volume", volume);
    ReadSoundField(fields, "PlayMusic", "music", music);
}

void PlayMusic::Start() {
    if (playOnStart) {
        Play();
    }
}

}  // namespace Utilities::Audio
