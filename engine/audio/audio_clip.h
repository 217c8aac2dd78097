#pragma once

#include <filesystem>
#include <memory>
#include <string>

struct Mix_Chunk;

namespace Engine {

// One decoded sound, shared by every voice that plays it. Clips are loaded by address (the file
// name under assets/Sounds without extension) through AudioClips and freed when the last holder
// lets go.
class AudioClip {
public:
    AudioClip(std::string address, Mix_Chunk* chunk, float seconds);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& Address() const { return address; }
    // Length in seconds.
    float Length() const { return seconds; }
    // The decoded samples, or none when the clip was loaded without an output device.
    Mix_Chunk* Chunk() const { return chunk; }

private:
    std::string address;
    Mix_Chunk* chunk = nullptr;
    float seconds = 0.0f;
};

using AudioClipRef = std::shared_ptr<AudioClip>;

// The clip store: loads clips by address under its root (default <assets>/Sounds) and shares a
// clip while anyone holds it.
class AudioClips {
public:
    struct Result {
        AudioClipRef clip;
        std::string error;
    };

    // Loads (or shares) the clip at address; an address that leaves the root or names no file
    // gives an error naming it.
    static Result Load(const std::string& address);
    // Whether a clip for this address is currently held by someone.
    static bool IsLoaded(const std::string& address);

    static void SetRoot(const std::filesystem::path& root);
    static std::filesystem::path Root();
};

}  // namespace Engine
