#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "framework/audio/sound_data_base.h"
#include "framework/core/singleton.h"

namespace Utilities::Audio {

class SoundManager;

// Plays the game's effects and music by name. Each effect gets an audio source of its own on the
// manager's object, removed when its clip ends; music plays on one shared "Music" source that may
// outlive the scene and can move on to the next track by itself. The switches "MusicStatus" and
// "SoundStatus" live in the stored settings. One per scene.
class SoundManagerBase : public Singleton<SoundManager> {
public:
    using OnPlay = std::function<void(const std::string& clipName)>;
    using OnLoad = std::function<void(const std::string& clipName, const std::string& clipUrl)>;

    // the registry and state
    std::shared_ptr<const SoundDataBase> data;
    Engine::Ref<Engine::AudioSource> oneShotSource;
    // Shared by every manager: the holder of the music and its source.
    static inline Engine::Ref<Engine::Object> musicObject;
    static inline Engine::Ref<Engine::AudioSource> musicSource;
    float musicVolume = 0.0f;
    std::string language = "EN";
    std::map<std::string, int> clipIndices;
    std::vector<std::pair<std::string, int>> randomHistory;
    bool initialised = false;
    Engine::RoutineHandle nextMusicRoutine;

    // effects
    // Plays the named sound on a new source and returns it (silent when the name is unknown); none when
    // the sound switch is off.
    Engine::AudioSource* PlaySound(const std::string& name, const std::string& languageCode = "",
                                   const OnPlay& onPlay = {});
    Engine::AudioSource* PlaySound(const SoundBase& sound, const std::string& languageCode = "",
                                   const OnPlay& onPlay = {});
    // Plays a clip on the manager's one-shot source.
    void PlaySound(const Engine::AudioClipRef& clip, float volume);
    // Stops the source now and removes it half a second later.
    void StopSound(Engine::AudioSource* source);

    // music
    void PlayMusic(const std::string& name, bool next = false, bool playOnAwake = true,
                   bool donDestroy = true, const OnLoad& onLoad = {},
                   const std::function<void()>& onLoaded = {});
    void PlayMusic(const SoundBase& sound, bool next = false, bool playOnAwake = true,
                   bool dontDestroy = true, const OnLoad& onLoad = {},
                   const std::function<void()>& onLoaded = {});
    void StopMusic();
    void PauseMusic();
    void ResumeMusic();
    void SetMusicVolume(float value);
    void ResetMusicVolume();
    Engine::AudioSource* GetMusicAudioSource() const { return musicSource.Get(); }

    // switches (stored settings, 1 = on when absent)
    void MusicStatus(bool status);
    void SoundStatus(bool status);
    bool GetMusicStatus() const;
    bool GetSoundStatus() const;

    // Language of localised clips; starts every clip order and random round afresh.
    void SetLanguage(const std::string& twoLetterCode);

    // The record for a name (logs "Sound<name> Not Found!" and gives none when unknown). A localised record
    // comes back as a stand-in holding the clips of `languageCode` (or the manager's language).
    std::shared_ptr<const SoundBase> GetAudioClip(const std::string& name, const std::string& languageCode);

    // A clip picked from the record, with its display name and link.
    struct ClipChoice {
        std::string clip;
        std::string name;
        std::string url;
    };
    // The next clip in turn, or one at random that has not played in this round; none without clips.
    std::optional<ClipChoice> ChooseClip(const SoundBase& sound);

    // fields: "data" (registry name, default "SoundData")
    void Deserialize(const nlohmann::json& fields) override;
    void Awake() override;
    void OnDestroy() override;

private:
    void Initialise();
    ClipChoice ChoiceAt(const SoundBase& sound, int index) const;
    std::optional<ClipChoice> GetClipInTurn(const SoundBase& sound);
    std::optional<ClipChoice> GetClipByRandom(const SoundBase& sound);
    // Loads the clip, assigns it and (optionally) plays it, then waits for the end and calls `completion`.
    Engine::Routine LoadAndPlay(std::string address, Engine::Ref<Engine::AudioSource> source, bool playNow,
                                std::function<void()> completion);
    Engine::Routine NextMusicWatcher(std::string name, bool donDestroy, OnLoad onLoad);

    Engine::RoutineHandle musicPlayRoutine;
};

}  // namespace Utilities::Audio
