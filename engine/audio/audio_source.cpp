/*
 * Drives one AudioVoice per source and adds what a voice does not know about: group volume, the
 * listener's pause and the component's life cycle. Sources enter a global list when constructed
 * and leave it when destroyed, which is how SetListenerPaused and a group's SetVolume reach them.
 * Two flags record whether code or the listener paused the voice, and it is resumed only once both
 * are clear. Play and Stop drop both flags.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/logger.h"
#include "engine/core/object.h"

namespace Engine {

namespace {

// Every live source, so the listener's pause and group volumes reach them. Main thread only.
std::vector<AudioSource*>& LiveSources() {
    static std::vector<AudioSource*> sources;
    return sources;
}

// Remembered so that a source started during the pause is held too; see Play.
bool gListenerPaused = false;

void WarnField(const char* key, const char* expected) {
    Logger::Warning(std::string("AudioSource: field \"") + key + "\" must be " + expected);
}

}  // namespace

// AudioMixerGroup -------------------------------------------------------------------------------------

void AudioMixerGroup::SetVolume(float value) {
    volume = std::clamp(value, 0.0f, 1.0f);
    for (AudioSource* source : LiveSources()) {
        if (source->mixerGroup.get() == this) {
            source->ApplyVolume();
        }
    }
}

std::shared_ptr<AudioMixerGroup> AudioMixerGroup::Find(const std::string& groupName) {
    if (groupName.empty()) {
        return nullptr;
    }
    // The map owns its groups, so a group and its volume outlive the sources that used it.
    static std::map<std::string, std::shared_ptr<AudioMixerGroup>> groups;
    auto& group = groups[groupName];
    if (!group) {
        group = std::make_shared<AudioMixerGroup>(groupName);
    }
    return group;
}

// AudioSource -----------------------------------------------------------------------------------------

AudioSource::AudioSource() {
    LiveSources().push_back(this);
}

AudioSource::~AudioSource() {
    std::erase(LiveSources(), this);
}

void AudioSource::SetVolume(float value) {
    volume = std::clamp(value, 0.0f, 1.0f);
    ApplyVolume();
}

void AudioSource::SetLoop(bool value) {
    loop = value;
    voice.SetLoop(value);
}

void AudioSource::SetOutputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> group) {
    mixerGroup = std::move(group);
    ApplyVolume();
}

void AudioSource::ApplyVolume() {
    // A source at 0.5 in a group at 0.4 gives the voice 0.2.
    voice.SetVolume(volume * (mixerGroup ? mixerGroup->Volume() : 1.0f));
}

void AudioSource::Play() {
    if (!clip || !IsActiveAndEnabled()) {
        return;
    }
    // The clip field is public and may be assigned at any time; a new clip reaches the voice only
    // here, at the next Play.
    if (voice.Clip() != clip) {
        voice.SetClip(clip);
    }
    voice.SetLoop(loop);
    ApplyVolume();
    voice.Play();
    pausedByCode = false;
    pausedByListener = false;
    // Started first and then paused, so the sound is ready to run from its beginning when the
    // listener resumes.
    if (gListenerPaused && !ignoreListenerPause) {
        ApplyListenerPause(true);
    }
}

void AudioSource::Stop() {
    voice.Stop();
    pausedByCode = false;
    pausedByListener = false;
}

void AudioSource::Pause() {
    if (voice.IsPlaying()) {
        voice.Pause();
        pausedByCode = true;
    } else if (pausedByListener) {
        pausedByCode = true;  // stays paused when the listener resumes
    }
}

void AudioSource::UnPause() {
    if (!pausedByCode) {
        return;
    }
    pausedByCode = false;
    // While the listener still holds the voice only the flag changes; ApplyListenerPause(false)
    // then does the resuming.
    if (!pausedByListener) {
        voice.UnPause();
    }
}

bool AudioSource::isPlaying() const {
    return voice.IsPlaying();
}

void AudioSource::ApplyListenerPause(bool paused) {
    if (ignoreListenerPause) {
        return;
    }
    // Only a voice sounding now gets the flag, so a finished or stopped one is not resumed later.
    if (paused && voice.IsPlaying()) {
        voice.Pause();
        pausedByListener = true;
    } else if (!paused && pausedByListener) {
        pausedByListener = false;
        if (!pausedByCode) {
            voice.UnPause();
        }
    }
}

void AudioSource::SetListenerPaused(bool paused) {
    gListenerPaused = paused;
    const auto sources = LiveSources();
    for (AudioSource* source : sources) {
        source->ApplyListenerPause(paused);
    }
}

bool AudioSource::ListenerPaused() {
    return gListenerPaused;
}

// An absent field keeps its current value, and one of the wrong type is logged and skipped, so the
// other fields still apply.
void AudioSource::Deserialize(const nlohmann::json& fields) {
    if (auto it = fields.find("clip"); it != fields.end()) {
        if (!it->is_string()) {
            WarnField("clip", "a clip address");
        } else if (auto loaded = AudioClips::Load(it->get<std::string>()); loaded.clip) {
            clip = loaded.clip;
        } else {
            Logger::Warning("AudioSource: field \"clip\": " + loaded.error);
        }
    }
    if (auto it = fields.find("volume"); it != fields.end()) {
        if (it->is_number()) {
            SetVolume(it->get<float>());
        } else {
            WarnField("volume", "a number");
        }
    }
    auto readBool = [&](const char* key, bool& out) {
        if (auto it = fields.find(key); it != fields.end()) {
            if (it->is_boolean()) {
                out = it->get<bool>();
            } else {
                WarnField(key, "true or false");
            }
        }
    };
    // Read into a local because the value must go through SetLoop to reach the voice as well.
    bool loopValue = loop;
    readBool("loop", loopValue);
    SetLoop(loopValue);
    readBool("ignoreListenerPause", ignoreListenerPause);
    readBool("playOnAwake", playOnAwake);
    if (auto it = fields.find("mixer"); it != fields.end()) {
        if (it->is_string()) {
            // An empty name finds no group, which takes the source off its group and leaves it at
            // its own volume.
            SetOutputAudioMixerGroup(AudioMixerGroup::Find(it->get<std::string>()));
        } else {
            WarnField("mixer", "a group name");
        }
    }
}

void AudioSource::OnEnable() {
    // Each call starts the clip over, since OnDisable stops the voice and keeps no position.
    if (playOnAwake) {
        Play();
    }
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    Stop();
}

}  // namespace Engine
