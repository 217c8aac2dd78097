#pragma once

#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_voice.h"
#include "engine/core/component.h"

namespace Engine {

// A named output group: its volume scales every source routed to it. Groups are shared by the sources
// that use them and by the sound records that name them.
class AudioMixerGroup {
public:
    explicit AudioMixerGroup(std::string groupName) : name(std::move(groupName)) {}

    const std::string name;

    float Volume() const { return volume; }
    // 0..1; the sources routed here pick the change up at once.
    void SetVolume(float value);

    // The process-wide group with this name, made on first use (an empty name gives none).
    static std::shared_ptr<AudioMixerGroup> Find(const std::string& groupName);

private:
    float volume = 1.0f;
};

// Plays one clip on an object: volume, loop, output group and the listener's pause switch. The sound
// stops when the component is disabled, its object deactivated or destroyed. Main thread only.
class AudioSource : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    // setup
    AudioClipRef clip;
    // Keeps playing while the listener is paused (SetListenerPaused).
    bool ignoreListenerPause = false;
    // Starts playing when the component becomes active.
    bool playOnAwake = false;

    float Volume() const { return volume; }
    void SetVolume(float value);
    bool Loop() const { return loop; }
    void SetLoop(bool value);
    const std::shared_ptr<AudioMixerGroup>& OutputAudioMixerGroup() const { return mixerGroup; }
    void SetOutputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> group);

    // playback
    // Starts the clip from its beginning (nothing without a clip, or while the component is inactive).
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    // Sounding now: started, not paused (by code or by the listener) and not yet at its end.
    bool isPlaying() const;
    // Paused by Pause (or by the listener) and not yet resumed.
    bool IsPaused() const { return pausedByCode || pausedByListener; }

    // The listener's pause: pauses every source that does not ignore it, and resumes them again.
    static void SetListenerPaused(bool paused);
    static bool ListenerPaused();

    // fields: "clip" (address), "volume", "loop", "ignoreListenerPause", "playOnAwake", "mixer" (group name)
    void Deserialize(const nlohmann::json& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class AudioMixerGroup;
    void ApplyVolume();
    void ApplyListenerPause(bool paused);

    AudioVoice voice;
    float volume = 1.0f;
    bool loop = false;
    bool pausedByCode = false;
    bool pausedByListener = false;
    std::shared_ptr<AudioMixerGroup> mixerGroup;
};

}  // namespace Engine
