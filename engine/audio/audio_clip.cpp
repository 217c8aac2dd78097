/*
 * Loads WAV files by address and hands out shared clips. A mutex-guarded map keeps only weak
 * references, so a clip dies with its last holder, while its map entry stays until a sweep drops
 * it or a new load replaces it. With an open device a clip carries decoded samples; without one it
 * carries just a length read from the file. Load tries the map, then checks the path, then
 * decodes, and stores the clip last, so a failed load leaves the map as it was.
 */
#include "engine/audio/audio_clip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>
#include <mutex>

#include "engine/assets/asset_root.h"
#include "engine/assets/unused_assets.h"
#include "engine/audio/audio_device.h"

namespace Engine {

namespace {

std::mutex gMutex;
std::map<std::string, std::weak_ptr<AudioClip>> gClips;
std::filesystem::path gRoot;

// The sound folder of the asset root, unless a test gave the clips a folder of their own.
std::filesystem::path DefaultRoot() {
    return AssetRoot::Get() / "Sounds";
}

// Reads the length of a PCM WAV from its header, for clips loaded while no device is open.
float WavSeconds(const std::filesystem::path& path) {
    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV(path.string().c_str(), &spec, &buffer, &length) == nullptr) {
        return 0.0f;
    }
    SDL_FreeWAV(buffer);
    const int frameBytes = (SDL_AUDIO_BITSIZE(spec.format) / 8) * spec.channels;
    if (frameBytes <= 0 || spec.freq <= 0) {
        return 0.0f;
    }
    // Bytes to seconds: 176400 bytes of 16-bit stereo at 44100 Hz are 4 bytes a frame, so 44100
    // frames or 1 second.
    return static_cast<float>(length) / static_cast<float>(frameBytes) / static_cast<float>(spec.freq);
}

float ChunkSeconds(const Mix_Chunk* chunk) {
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    if (Mix_QuerySpec(&frequency, &format, &channels) == 0 || frequency <= 0) {
        return 0.0f;
    }
    // Mix_LoadWAV has converted the samples to the output's format, so the frame size comes from
    // the mixer's spec and not from the file.
    const int frameBytes = (SDL_AUDIO_BITSIZE(format) / 8) * channels;
    return static_cast<float>(chunk->alen) / static_cast<float>(frameBytes) / static_cast<float>(frequency);
}

// Drops the addresses whose clips nobody holds any more.
std::size_t SweepReleasedClips() {
    std::lock_guard lock(gMutex);
    return std::erase_if(gClips, [](const auto& entry) { return entry.second.expired(); });
}

void RegisterSweepOnce() {
    // A static initialiser runs once even when several threads load clips, so the sweep is not
    // registered twice.
    static const bool registered = (UnusedAssets::RegisterCache(SweepReleasedClips), true);
    (void)registered;
}

}  // namespace

AudioClip::AudioClip(std::string address_, Mix_Chunk* chunk_, float seconds_)
    : address(std::move(address_)), chunk(chunk_), seconds(seconds_) {}

AudioClip::~AudioClip() {
    if (chunk != nullptr) {
        Mix_FreeChunk(chunk);
    }
}

void AudioClips::SetRoot(const std::filesystem::path& root) {
    std::lock_guard lock(gMutex);
    gRoot = root;
}

std::filesystem::path AudioClips::Root() {
    std::lock_guard lock(gMutex);
    return gRoot.empty() ? DefaultRoot() : gRoot;
}

bool AudioClips::IsLoaded(const std::string& address) {
    std::lock_guard lock(gMutex);
    auto found = gClips.find(address);
    return found != gClips.end() && !found->second.expired();
}

AudioClips::Result AudioClips::Load(const std::string& address) {
    RegisterSweepOnce();
    // Root locks gMutex itself and the mutex is not recursive, so this must come before the lock
    // below.
    const std::filesystem::path root = Root();
    std::lock_guard lock(gMutex);
    if (auto found = gClips.find(address); found != gClips.end()) {
        if (auto clip = found->second.lock()) {
            return {clip, {}};
        }
    }
    if (address.empty()) {
        return {nullptr, "audio: empty clip address"};
    }
    // The address must stay inside the sound folder.
    std::error_code error;
    const auto canonicalRoot = std::filesystem::weakly_canonical(root, error);
    const auto path = std::filesystem::weakly_canonical(root / (address + ".wav"), error);
    // For "ui/tap" this is "ui/tap.wav" and passes; for "../x" it is "../x.wav", whose first part
    // is "..", and is refused.
    const auto relative = path.lexically_relative(canonicalRoot);
    if (error || relative.empty() || *relative.begin() == ".." || relative.is_absolute()) {
        return {nullptr, "audio: clip address leaves the sound folder: " + address};
    }
    if (!std::filesystem::is_regular_file(path)) {
        return {nullptr, "audio: no clip at address " + address};
    }
    Mix_Chunk* chunk = nullptr;
    float seconds = 0.0f;
    // The choice stays with the clip: one loaded while the device is closed has no samples for as
    // long as it is held.
    if (AudioDevice::IsOpen()) {
        chunk = Mix_LoadWAV(path.string().c_str());
        if (chunk == nullptr) {
            return {nullptr, "audio: cannot decode " + address + ": " + Mix_GetError()};
        }
        seconds = ChunkSeconds(chunk);
    } else {
        seconds = WavSeconds(path);
        if (seconds <= 0.0f) {
            return {nullptr, "audio: cannot decode " + address};
        }
    }
    auto clip = std::make_shared<AudioClip>(address, chunk, seconds);
    gClips[address] = clip;
    return {clip, {}};
}

}  // namespace Engine
