#pragma once

#include <map>

#include "engine/audio/audio_source.h"
#include "engine/core/ref.h"
#include "engine/core/tween_handle.h"
#include "gameplay/session/race_sounds.h"

// The race's sounds played through the scene's sound manager, by name.
class RaceSoundsAdapter : public IRaceSounds {
public:
    int PlaySound(std::string_view name) override;
    void StopSound(int id) override;
    void FadeMusic(float volume, float seconds) override;

private:
    std::map<int, Engine::Ref<Engine::AudioSource>> playing;
    int lastId = 0;
    Engine::TweenHandle musicFade;
};
