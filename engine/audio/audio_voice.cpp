/*
 * Plays a clip on an SDL_mixer channel when the device is open and the clip has samples, and
 * otherwise times it on the steady clock. The mixer reuses channels, so a shared table holds the
 * id of the voice that last started each one, and a voice checks it before touching its channel
 * again. Play, SetClip and the destructor all stop the current sound first.
 */
#include "engine/audio/audio_voice.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/core/logger.h"

namespace Engine {

namespace {

// Starts at 1 because 0 marks a channel without an owner.
std::atomic<std::uint64_t> gNextId{1};

// Which voice last started each mixer channel, so a voice never stops or reads a channel that
// has since been handed to another voice.
std::vector<std::uint64_t>& ChannelOwners() {
    static std::vector<std::uint64_t> owners(static_cast<std::size_t>(AudioDevice::ChannelCount()), 0);
    return owners;
}

// Adding 0.5 rounds to the nearest step: 0.7 * 128 = 89.6 gives 90.
int MixVolume(float volume) { return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }

}  // namespace

AudioVoice::AudioVoice() : id(gNextId++) {}

AudioVoice::~AudioVoice() { Stop(); }

bool AudioVoice::OwnsChannel() const {
    auto& owners = ChannelOwners();
    return channel >= 0 && static_cast<std::size_t>(channel) < owners.size() &&
           owners[static_cast<std::size_t>(channel)] == id;
}

void AudioVoice::SetClip(AudioClipRef clip_) {
    Stop();
    clip = std::move(clip_);
}

void AudioVoice::SetVolume(float volume_) {
    volume = std::clamp(volume_, 0.0f, 1.0f);
    if (AudioDevice::IsOpen() && OwnsChannel()) {
        Mix_Volume(channel, MixVolume(volume));
    }
}

// A channel already playing keeps the loop count it was started with; the clock timing in
// IsPlaying sees the new value at once.
void AudioVoice::SetLoop(bool loop_) { loop = loop_; }

void AudioVoice::Play() {
    Stop();
    if (!clip) {
        return;
    }
    started = true;
    paused = false;
    startedAt = std::chrono::steady_clock::now();
    playedBeforePause = {};
    if (!AudioDevice::IsOpen() || clip->Chunk() == nullptr) {
        return;
    }
    // The first -1 takes any free channel; a loop count of -1 repeats until halted and 0 plays
    // once.
    channel = Mix_PlayChannel(-1, clip->Chunk(), loop ? -1 : 0);
    if (channel < 0) {
        Logger::Debug(std::string("audio: no free channel for ") + clip->Address());
        started = false;
        return;
    }
    ChannelOwners()[static_cast<std::size_t>(channel)] = id;
    Mix_Volume(channel, MixVolume(volume));
}

void AudioVoice::Stop() {
    if (AudioDevice::IsOpen() && OwnsChannel()) {
        Mix_HaltChannel(channel);
        ChannelOwners()[static_cast<std::size_t>(channel)] = 0;
    }
    channel = -1;
    started = false;
    paused = false;
}

void AudioVoice::Pause() {
    if (!IsPlaying()) {
        return;
    }
    paused = true;
    // Banks the time played so far, and UnPause restarts startedAt: 2 s played, 5 s paused and 1 s
    // more count as 3 s.
    playedBeforePause += std::chrono::steady_clock::now() - startedAt;
    if (AudioDevice::IsOpen() && OwnsChannel()) {
        Mix_Pause(channel);
    }
}

void AudioVoice::UnPause() {
    if (!paused) {
        return;
    }
    paused = false;
    startedAt = std::chrono::steady_clock::now();
    if (AudioDevice::IsOpen() && OwnsChannel()) {
        Mix_Resume(channel);
    }
}

bool AudioVoice::IsPlaying() const {
    if (!started || paused || !clip) {
        return false;
    }
    if (AudioDevice::IsOpen() && clip->Chunk() != nullptr) {
        // Ownership comes first, because the channel may by now be playing another voice's sound.
        return OwnsChannel() && Mix_Playing(channel) != 0;
    }
    if (loop) {
        return true;
    }
    const auto played = playedBeforePause + (std::chrono::steady_clock::now() - startedAt);
    return std::chrono::duration<float>(played).count() < clip->Length();
}

}  // namespace Engine
