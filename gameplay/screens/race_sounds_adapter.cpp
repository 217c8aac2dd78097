/*
 * Turns sound names into integer handles: a started sound's source is stored under a fresh id, and
 * stopping looks that id up again. Music fading is separate and works on the manager's music
 * source.
 */
#include "gameplay/screens/race_sounds_adapter.h"

#include <string>

#include "engine/core/tweens.h"
#include "framework/audio/sound_manager.h"

int RaceSoundsAdapter::PlaySound(std::string_view name) {
    auto* manager = Utilities::Audio::SoundManager::ins();
    Engine::AudioSource* source = manager ? manager->PlaySound(std::string(name)) : nullptr;
    if (!source) {
        // Ids start at 1, so 0 can mean that nothing was started, and StopSound(0) finds no entry.
        return 0;
    }
    // Forget sources that have ended, so the table stays as small as what is playing.
    std::erase_if(playing, [](const auto& entry) { return !entry.second; });
    playing[++lastId] = source;
    return lastId;
}

void RaceSoundsAdapter::StopSound(int id) {
    const auto it = playing.find(id);
    if (it == playing.end()) {
        return;
    }
    auto* manager = Utilities::Audio::SoundManager::ins();
    // The source may have gone since it was started; the entry is erased either way.
    if (Engine::AudioSource* source = it->second.Get(); source && manager) {
        manager->StopSound(source);
    }
    playing.erase(it);
}

void RaceSoundsAdapter::FadeMusic(float volume, float seconds) {
    auto* manager = Utilities::Audio::SoundManager::ins();
    Engine::AudioSource* music = manager ? manager->GetMusicAudioSource() : nullptr;
    if (!music) {
        return;
    }
    // A fade still running would keep writing the volume, so it is ended before the new one
    // begins.
    musicFade.Kill();
    Engine::Ref<Engine::AudioSource> source(music);
    musicFade = Engine::Tween::To<float>([source] { return source ? source->Volume() : 0.0f; },
                                         [source](float v) {
                                             if (source) {
                                                 source->SetVolume(v);
                                             }
                                         },
                                         volume, seconds)
                    .SetTarget(music->LifeToken(), music);
}
