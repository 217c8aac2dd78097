#pragma once

#include <string_view>

// Sounds of the race by name, played through the sound manager's adapter.
class IRaceSounds {
public:
    virtual ~IRaceSounds() = default;
    // Plays a sound once; returns an id for StopSound, 0 when the sound is unknown.
    virtual int PlaySound(std::string_view name) = 0;
    // Stops a sound started by PlaySound; unknown or finished ids are ignored.
    virtual void StopSound(int id) = 0;
    // Fades the music volume to `volume` in `seconds`.
    virtual void FadeMusic(float volume, float seconds) = 0;
};
