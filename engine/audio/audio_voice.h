#pragma once

#include <chrono>
#include <cstdint>

#include "engine/audio/audio_clip.h"

namespace Engine {

// One playing sound: a clip on a mixer channel with its own volume and loop switch. Without an
// output device the voice keeps time on the wall clock so IsPlaying still ends when the clip would.
class AudioVoice {
public:
    AudioVoice();
    ~AudioVoice();
    AudioVoice(const AudioVoice&) = delete;
    AudioVoice& operator=(const AudioVoice&) = delete;

    // setup
    void SetClip(AudioClipRef clip);
    const AudioClipRef& Clip() const { return clip; }
    // Volume 0..1 of this voice (the device's master volume applies on top).
    void SetVolume(float volume);
    float Volume() const { return volume; }
    void SetLoop(bool loop);
    bool Loop() const { return loop; }

    // playback
    // Starts the clip from its beginning; does nothing without a clip.
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    bool IsPlaying() const;
    bool IsPaused() const { return paused; }

private:
    bool OwnsChannel() const;

    std::uint64_t id;
    AudioClipRef clip;
    float volume = 1.0f;
    bool loop = false;
    bool paused = false;
    bool started = false;
    int channel = -1;
    // silent mode timing
    std::chrono::steady_clock::time_point startedAt;
    std::chrono::steady_clock::duration playedBeforePause{};
};

}  // namespace Engine
