#pragma once

#include <string>

namespace Engine {

// The process-wide audio output on SDL2_mixer. Everything that plays sound goes through it; when
// no device can be opened the game stays silent but every voice still keeps time, so the sound
// logic above behaves the same with or without speakers.
class AudioDevice {
public:
    struct Status {
        bool ok = false;
        std::string error;
    };

    // Opens the output (idempotent). With SDL_AUDIODRIVER=dummy this works on machines without sound.
    static Status Open();
    static void Close();
    static bool IsOpen();

    // The global volume 0..1 applied to every voice.
    static void SetMasterVolume(float volume);
    static float GetMasterVolume();

    // Number of mixing channels (voices that can sound at once).
    static int ChannelCount();
};

}  // namespace Engine
