#pragma once

#include <map>

#include "engine/core/ref.h"
#include "gameplay/session/race_sounds.h"

namespace Engine {
class AudioSource;
}

// The race's sounds played through the scene's sound manager. Ids name the sources it started, so a
// sound can be stopped later; a source that has already ended and gone makes its id a no-op.
class RaceSoundLink : public IRaceSounds {
public:
    int PlaySound(std::string_view name) override;
    void StopSound(int id) override;
    // Starts a linear fade of the music; Update carries it on.
    void FadeMusic(float volume, float seconds) override;

    // One frame of the music fade.
    void Update(float dt);

private:
    std::map<int, Engine::Ref<Engine::AudioSource>> playing;
    int lastId = 0;
    float fadeFrom = 1.0f;
    float fadeTo = 1.0f;
    float fadeSeconds = 0.0f;
    float fadePassed = 0.0f;
    bool fading = false;
};
