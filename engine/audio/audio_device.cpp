#include "engine/audio/audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/core/logger.h"

namespace Engine {

namespace {

constexpr int kChannels = 32;
bool gOpen = false;
bool gOwnsSdlAudio = false;
float gMasterVolume = 1.0f;

// True when the kernel lists at least one sound card for ALSA.
bool AlsaHasCard() {
    std::ifstream cards("/proc/asound/cards");
    std::string line;
    bool any = false;
    while (std::getline(cards, line)) {
        if (line.find("no soundcards") != std::string::npos) {
            return false;
        }
        any = any || line.find_first_not_of(" \t") != std::string::npos;
    }
    return any;
}

// SDL's real outputs in its own order of preference, comma-separated. Without a sound card ALSA, and
// sndio (which falls back to ALSA on Linux), only fill stderr with the ALSA library's complaints before
// they fail, so they are left out then; the dummy and disk outputs are for tests, which ask by name.
std::string QuietDriverList() {
    std::string list;
    const bool alsaCard = AlsaHasCard();
    for (int i = 0; i < SDL_GetNumAudioDrivers(); ++i) {
        const std::string name = SDL_GetAudioDriver(i);
        if (name == "dummy" || name == "disk" || ((name == "alsa" || name == "sndio") && !alsaCard)) {
            continue;
        }
        list += (list.empty() ? "" : ",") + name;
    }
    return list;
}

}  // namespace

AudioDevice::Status AudioDevice::Open() {
    if (gOpen) {
        return {true, {}};
    }
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0) {
        std::string drivers;
        if (!std::getenv("SDL_AUDIODRIVER")) {
            drivers = QuietDriverList();
            if (drivers.empty()) {
                return {false, "audio: no sound server and no sound card found"};
            }
            SDL_SetHint(SDL_HINT_AUDIODRIVER, drivers.c_str());
        }
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            if (!drivers.empty()) {
                return {false, "audio: no sound output answered (tried " + drivers +
                                   (AlsaHasCard() ? ")" : "; no sound card)")};
            }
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

bool AudioDevice::IsOpen() {
    return gOpen;
}

void AudioDevice::SetMasterVolume(float volume) {
    gMasterVolume = std::clamp(volume, 0.0f, 1.0f);
    if (gOpen) {
        Mix_MasterVolume(static_cast<int>(gMasterVolume * MIX_MAX_VOLUME + 0.5f));
    }
}

float AudioDevice::GetMasterVolume() {
    return gMasterVolume;
}

int AudioDevice::ChannelCount() {
    return kChannels;
}

}  // namespace Engine
