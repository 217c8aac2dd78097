/*
 * Starts and stops race sounds by number and fades the music over time. PlaySound files each
 * started source under a new id, which StopSound later looks up. FadeMusic only sets up the fade,
 * so Update has to be called with each frame's time for it to move.
 */
#include "gameplay/scene/race_sound_link.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/audio/audio_source.h"
#include "framework/audio/sound_manager.h"

int RaceSoundLink::PlaySound(std::string_view name) {
    auto* manager = Utilities::Audio::SoundManager::ins();
    if (!manager) {
        return 0;
    }
    Engine::AudioSource* source = manager->PlaySound(std::string(name));
    if (!source) {
        return 0;
    }
    // Forget sources that have ended so the table stays as small as what is playing.
    std::erase_if(playing, [](const auto& entry) { return !entry.second; });
    // Ids count up from 1, which leaves 0 free to mean that nothing was started.
    playing.emplace(++lastId, Engine::Ref<Engine::AudioSource>(source));
    return lastId;
}

void RaceSoundLink::StopSound(int id) {
    const auto it = playing.find(id);
    if (it == playing.end()) {
        return;
    }
    auto* manager = Utilities::Audio::SoundManager::ins();
    if (Engine::AudioSource* source = it->second.Get(); source && manager) {
        manager->StopSound(source);
    }
    playing.erase(it);
}

void RaceSoundLink::FadeMusic(float volume, float seconds) {
    auto* manager = Utilities::Audio::SoundManager::ins();
    if (!manager) {
        return;
    }
    const Engine::AudioSource* music = manager->GetMusicAudioSource();
    // Starting from the present volume lets a new fade take over from a running one without a
    // jump.
    fadeFrom = music ? music->Volume() : volume;
    fadeTo = volume;
    fadeSeconds = std::max(seconds, 0.0f);
    fadePassed = 0.0f;
    fading = true;
    // A zero step applies a fade of no length at once instead of a frame later.
    Update(0.0f);
}

void RaceSoundLink::Update(float dt) {
    if (!fading) {
        return;
    }
    auto* manager = Utilities::Audio::SoundManager::ins();
    if (!manager) {
        fading = false;
        return;
    }
    fadePassed += dt;
    // Fading 1.0 to 0.2 over 2 seconds, 0.5 seconds in, gives t = 0.25 and volume 0.8.
    const float t = fadeSeconds > 0.0f ? std::min(fadePassed / fadeSeconds, 1.0f) : 1.0f;
    manager->SetMusicVolume(fadeFrom + (fadeTo - fadeFrom) * t);
    fading = t < 1.0f;
}
