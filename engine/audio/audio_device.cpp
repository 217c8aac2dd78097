#include "engine/audio/audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "engine/core/logger.h"

namespace Engine {

namespace {

constexpr int kChannels = 32;
bool gOpen = false;
bool gOwnsSdlAudio = false;
float gMasterVolume = 1.0f;

}  // namespace

AudioDevice::Status AudioDevice::Open() {
    if (gOpen) {
        return {true, {}};
    }
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            return {false, std::string("audio: cannot start SDL audio: ") + SDL_GetError()};
        }
        gOwnsSdlAudio = true;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        Status status{false, std::string("audio: cannot open the output: ") + Mix_GetError()};
        if (gOwnsSdlAudio) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            gOwnsSdlAudio = false;
        }
        return status;
    }
    Mix_AllocateChannels(kChannels);
    gOpen = true;
    SetMasterVolume(gMasterVolume);
    return {true, {}};
}

void AudioDevice::Close() {
    if (!gOpen) {
        return;
    }
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    gOpen = false;
    if (gOwnsSdlAudio) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        gOwnsSdlAudio = false;
    }
}

bool AudioDevice::IsOpen() { return gOpen; }

void AudioDevice::SetMasterVolume(float volume) {
    gMasterVolume = std::clamp(volume, 0.0f, 1.0f);
    if (gOpen) {
        Mix_MasterVolume(static_cast<int>(gMasterVolume * MIX_MAX_VOLUME + 0.5f));
    }
}

float AudioDevice::GetMasterVolume() { return gMasterVolume; }

int AudioDevice::ChannelCount() { return kChannels; }

}  // namespace Engine
