/*
 * Plays sound effects and music from registry records. Both paths turn a name into a record,
 * choose one clip from it and start a LoadAndPlay routine, which loads the clip, plays it and runs
 * a completion when it ends. Each named effect gets a new AudioSource on the manager's own object,
 * while music uses one source on a separate object that can outlive the scene. Clip order and
 * random history are shared by both paths and keyed by HistoryKey. The on/off switches live in
 * stored settings and are read at each request by name.
 */
#include "framework/audio/sound_manager_base.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/logger.h"
#include "engine/core/random.h"
#include "engine/core/scene_manager.h"
#include "engine/platform/stored_settings.h"
#include "framework/audio/sound_manager.h"
#include "framework/core/log.h"

namespace Utilities::Audio {

namespace {

constexpr const char* kMusicStatusKey = "MusicStatus";
constexpr const char* kSoundStatusKey = "SoundStatus";
constexpr float kStopSoundRemoval = 0.5f;  // seconds a stopped source stays before it is removed
constexpr double kNextMusicCheck = 2.0;    // seconds between the next-track watcher's looks

void StoreSwitch(const char* key, bool status) {
    const auto result = Engine::StoredSettings::Default().SetInt(key, status ? 1 : 0);
    if (!result) {
        Engine::Logger::Error(std::string("Sound switch ") + key + " not stored: " + result.message);
    }
}

void ApplyRecord(Engine::AudioSource& source, const SoundBase& sound) {
    source.SetVolume(sound.volume);
    source.SetLoop(sound.loop);
    source.ignoreListenerPause = sound.ignorePause;
    if (sound.mixer) {
        source.SetOutputAudioMixerGroup(sound.mixer);
    }
}

}  // namespace

// lifecycle ---------------------------------------------------------------------------------------------

void SoundManagerBase::Deserialize(const nlohmann::json& fields) {
    if (auto it = fields.find("data"); it != fields.end()) {
        if (it->is_string()) {
            data = SoundDataBase::Load(it->get<std::string>());
        } else {
            Engine::Logger::Warning("SoundManager: field \"data\" must be a registry name");
        }
    }
}

void SoundManagerBase::Awake() {
    // Scenes that name no registry use the game's own.
    if (!data) {
        data = SoundData::Default();
    }
    Initialise();
}

void SoundManagerBase::OnDestroy() {
    // The music holder may outlive this manager; its watcher and clip watch end here with the routines.
    nextMusicRoutine = {};
    musicPlayRoutine = {};
}

void SoundManagerBase::Initialise() {
    // ChooseClip and the play methods call this too, so it may run before Awake. The flag keeps
    // later calls from wiping the clip order and history.
    if (initialised) {
        return;
    }
    clipIndices.clear();
    randomHistory.clear();
    initialised = true;
}

// records and clips ---------------------------------------------------------------------------------------

std::shared_ptr<const SoundBase> SoundManagerBase::GetAudioClip(const std::string& name,
                                                                const std::string& languageCode) {
    std::shared_ptr<const Sound> sound = data ? data->Find(name) : nullptr;
    if (!sound) {
        Engine::Logger::Error("Sound" + name + " Not Found!");
        return nullptr;
    }
    if (!sound->localization) {
        return sound;
    }
    // An empty languageCode means the manager's current language. If no variant matches, the first
    // one stays chosen: with variants en and de and fr wanted, en plays. SoundBase::Read makes
    // sure that a localised record has at least one.
    const std::string& wanted = languageCode.empty() ? language : languageCode;
    const SoundLocalization* variant = &sound->localizations.front();
    for (const auto& candidate : sound->localizations) {
        if (candidate.language == wanted) {
            variant = &candidate;
            break;
        }
    }
    // Registry records are shared and const, so the chosen variant goes into a new record that
    // then counts as unlocalised. The variant field gives it a HistoryKey of its own, such as
    // click@en, so each language keeps its own place in the clip order.
    auto standIn = std::make_shared<Sound>();
    standIn->name = sound->name;
    standIn->variant = variant->language;
    standIn->clips = variant->clips;
    standIn->names = variant->names;
    standIn->urls = variant->urls;
    standIn->mixer = sound->mixer;
    standIn->randomPlay = sound->randomPlay;
    standIn->volume = sound->volume;
    standIn->loop = sound->loop;
    standIn->ignorePause = true;
    standIn->localization = false;
    return standIn;
}

// The index must lie from 0 to clips.size() - 1. That also bounds names and urls, because
// SoundBase::Read lets them be either empty or as long as clips.
SoundManagerBase::ClipChoice SoundManagerBase::ChoiceAt(const SoundBase& sound, int index) const {
    const auto i = static_cast<std::size_t>(index);
    return {sound.clips[i], sound.names.empty() ? "" : sound.names[i],
            sound.urls.empty() ? "" : sound.urls[i]};
}

std::optional<SoundManagerBase::ClipChoice> SoundManagerBase::ChooseClip(const SoundBase& sound) {
    Initialise();
    if (sound.clips.empty()) {
        return std::nullopt;
    }
    return sound.randomPlay ? GetClipByRandom(sound) : GetClipInTurn(sound);
}

std::optional<SoundManagerBase::ClipChoice> SoundManagerBase::GetClipInTurn(const SoundBase& sound) {
    // A key seen for the first time gets index 0. The reference lets the lines below store the
    // following index in the map: with three clips the order is 0, 1, 2, 0.
    int& next = clipIndices[sound.HistoryKey()];
    if (next < 0 || next >= static_cast<int>(sound.clips.size())) {
        next = 0;  // the record may have changed since the index was kept
    }
    const int index = next;
    next = index + 1 >= static_cast<int>(sound.clips.size()) ? 0 : index + 1;
    return ChoiceAt(sound, index);
}

std::optional<SoundManagerBase::ClipChoice> SoundManagerBase::GetClipByRandom(const SoundBase& sound) {
    const std::string key = sound.HistoryKey();
    const int count = static_cast<int>(sound.clips.size());
    auto isThisRecord = [&](const std::pair<std::string, int>& entry) { return entry.first == key; };
    // Each history entry is one clip already played. Once a record has as many entries as clips,
    // its round is over and only its own entries are dropped. With three clips, plays 1 to 3 all
    // differ and play 4 opens a new round, which may begin with the clip just heard.
    if (std::count_if(randomHistory.begin(), randomHistory.end(), isThisRecord) >= count) {
        std::erase_if(randomHistory, isThisRecord);
        Log::Normal(key + " random sounds Cleaned.");
    }
    auto played = [&](int index) {
        return std::find(randomHistory.begin(), randomHistory.end(), std::make_pair(key, index)) !=
               randomHistory.end();
    };
    int index = Engine::Random::Default().Range(0, count);
    // The count check above leaves fewer than count entries for this record, so at least one index
    // is still free and the loop can end.
    while (played(index)) {
        index = Engine::Random::Default().Range(0, count);
    }
    randomHistory.emplace_back(key, index);
    return ChoiceAt(sound, index);
}

// effects ---------------------------------------------------------------------------------------------

Engine::AudioSource* SoundManagerBase::PlaySound(const std::string& name, const std::string& languageCode,
                                                 const OnPlay& onPlay) {
    if (!GetSoundStatus()) {
        return nullptr;
    }
    Initialise();
    auto& source = Owner().AddComponent<Engine::AudioSource>();
    const auto sound = GetAudioClip(name, languageCode);
    if (!sound) {
        return &source;
    }
    ApplyRecord(source, *sound);
    const auto choice = ChooseClip(*sound);
    if (!choice) {
        return &source;
    }
    if (onPlay) {
        onPlay(choice->name);
    }
    // The routine runs on after this call, so it holds a Ref and not a raw pointer: the source may
    // be destroyed before the clip ends.
    Engine::Ref<Engine::AudioSource> ref(source);
    const bool loops = sound->loop;
    StartCoroutine(LoadAndPlay(choice->clip, ref, true, [ref, loops] {
        if (auto* finished = ref.Get(); finished && !loops) {
            Engine::Destroy(finished);
        }
    }));
    return &source;
}

Engine::AudioSource* SoundManagerBase::PlaySound(const SoundBase& sound, const std::string& languageCode,
                                                 const OnPlay& onPlay) {
    // Only the name is passed on, so the record is looked up again in this manager's own registry,
    // and other fields of the one passed in have no effect.
    return PlaySound(sound.name, languageCode, onPlay);
}

void SoundManagerBase::PlaySound(const Engine::AudioClipRef& clip, float volume) {
    if (!oneShotSource) {
        oneShotSource = &Owner().AddComponent<Engine::AudioSource>();
    }
    oneShotSource->clip = clip;
    oneShotSource->SetVolume(volume);
    oneShotSource->Play();
}

void SoundManagerBase::StopSound(Engine::AudioSource* source) {
    if (source == nullptr) {
        return;
    }
    source->Stop();
    source->clip = nullptr;
    Engine::Destroy(source, kStopSoundRemoval);
}

// Arguments are taken by value because the coroutine runs on after the caller's references may be
// gone. Completion runs once playback is over, or right after the clip is set when playNow is
// false. A clip that fails to load, or a source already gone by then, ends the routine without it.
Engine::Routine SoundManagerBase::LoadAndPlay(std::string address, Engine::Ref<Engine::AudioSource> source,
                                              bool playNow, std::function<void()> completion) {
    // The clip store shares a clip that is already loaded, so this is one more hold on it.
    auto loaded = Engine::AudioClips::Load(address);
    if (!loaded.clip) {
        Engine::Logger::Warning("Sound clip not played: " + loaded.error);
        co_return;
    }
    Engine::AudioSource* target = source.Get();
    if (target == nullptr || target->IsDestroying()) {
        co_return;
    }
    target->clip = loaded.clip;
    if (!playNow) {
        if (completion) {
            completion();
        }
        co_return;
    }
    target->Play();
    // Polled by hand: a capturing predicate as a temporary inside co_await is miscompiled by gcc 12.
    for (const auto* playing = source.Get();
         playing != nullptr && !playing->IsDestroying() && playing->isPlaying(); playing = source.Get()) {
        // The source may be destroyed during this wait, so the loop fetches it again from the Ref
        // and does not reuse target.
        co_await Engine::NextFrame();
    }
    loaded.clip.reset();
    if (completion) {
        completion();
    }
}

// music -----------------------------------------------------------------------------------------------

void SoundManagerBase::PlayMusic(const std::string& name, bool next, bool playOnAwake, bool donDestroy,
                                 const OnLoad& onLoad, const std::function<void()>& onLoaded) {
    if (!GetMusicStatus()) {
        return;
    }
    if (donDestroy && musicSource && musicSource->isPlaying()) {
        return;  // music that already plays across scenes is not restarted
    }
    Initialise();
    if (!musicObject) {
        Engine::Object& holder = Engine::Object::Create("Music");
        // This flag counts only when the holder is created; a later call with another value does
        // not change a holder that already exists. The new holder has no source yet, so
        // musicSource is cleared below and then added afresh.
        if (donDestroy) {
            Engine::SceneManager::DontDestroyOnLoad(holder);
        }
        musicObject = &holder;
        musicSource = nullptr;
    }
    if (!musicSource) {
        musicSource = &musicObject->AddComponent<Engine::AudioSource>();
    }
    const auto sound = GetAudioClip(name, "");
    if (!sound) {
        return;
    }
    musicVolume = sound->volume;
    musicSource->SetVolume(sound->volume);
    musicSource->SetLoop(sound->loop);
    if (sound->mixer) {
        musicSource->SetOutputAudioMixerGroup(sound->mixer);
    }
    const auto choice = ChooseClip(*sound);
    if (!choice) {
        return;
    }
    // Runs after the record's volume is set and before the clip loads, so a volume set from this
    // hook holds for the new track.
    if (onLoad) {
        onLoad(choice->name, choice->url);
    }
    // A new track replaces the watch over the previous one, so its onLoaded does not fire for this one.
    StopCoroutine(musicPlayRoutine);
    musicPlayRoutine = StartCoroutine(LoadAndPlay(choice->clip, musicSource, playOnAwake, onLoaded));
    if (next && playOnAwake) {
        StopCoroutine(nextMusicRoutine);
        nextMusicRoutine = StartCoroutine(NextMusicWatcher(name, donDestroy, onLoad));
    }
}

void SoundManagerBase::PlayMusic(const SoundBase& sound, bool next, bool playOnAwake, bool dontDestroy,
                                 const OnLoad& onLoad, const std::function<void()>& onLoaded) {
    PlayMusic(sound.name, next, playOnAwake, dontDestroy, onLoad, onLoaded);
}

// Looks only every two seconds, so a short silence can lie between tracks. It asks for the same
// record again; a different track comes from ChooseClip moving on through that record's clips.
// onLoaded is not carried over, so it can fire for the first track only.
Engine::Routine SoundManagerBase::NextMusicWatcher(std::string name, bool donDestroy, OnLoad onLoad) {
    while (true) {
        co_await Engine::WaitForSeconds(kNextMusicCheck);
        const auto* source = musicSource.Get();
        // Paused music is waiting to be resumed, not finished.
        if (source != nullptr && !source->isPlaying() && !source->IsPaused()) {
            // Cleared before PlayMusic, which stops nextMusicRoutine; otherwise this routine would
            // be told to stop while it is still running.
            nextMusicRoutine = {};
            PlayMusic(name, true, true, donDestroy, onLoad, {});
            co_return;
        }
    }
}

void SoundManagerBase::StopMusic() {
    if (!musicSource) {
        return;
    }
    musicSource->Stop();
    // Only the music's own routines end: effects still playing keep the watch that removes their source.
    StopCoroutine(nextMusicRoutine);
    StopCoroutine(musicPlayRoutine);
    nextMusicRoutine = {};
    musicPlayRoutine = {};
    musicSource->clip = nullptr;
}

void SoundManagerBase::PauseMusic() {
    if (musicSource) {
        musicSource->Pause();
    }
}

void SoundManagerBase::ResumeMusic() {
    if (!musicSource || musicSource->isPlaying()) {
        return;
    }
    if (musicSource->IsPaused()) {
        musicSource->UnPause();
    } else {
        musicSource->Play();
    }
}

void SoundManagerBase::SetMusicVolume(float value) {
    if (musicSource) {
        musicSource->SetVolume(value);
    }
}

void SoundManagerBase::ResetMusicVolume() {
    if (musicVolume > 0.0f) {
        SetMusicVolume(musicVolume);
    }
}

// switches and language ---------------------------------------------------------------------------------

void SoundManagerBase::MusicStatus(bool status) {
    // Switching off stops the current track, while switching on only lets later PlayMusic calls
    // through and starts nothing itself.
    if (!status) {
        StopMusic();
    }
    StoreSwitch(kMusicStatusKey, status);
}

void SoundManagerBase::SoundStatus(bool status) {
    StoreSwitch(kSoundStatusKey, status);
}

bool SoundManagerBase::GetMusicStatus() const {
    return Engine::StoredSettings::Default().GetInt(kMusicStatusKey, 1) != 0;
}

bool SoundManagerBase::GetSoundStatus() const {
    return Engine::StoredSettings::Default().GetInt(kSoundStatusKey, 1) != 0;
}

void SoundManagerBase::SetLanguage(const std::string& twoLetterCode) {
    language = twoLetterCode;
    // Both stores are emptied for all records, localised or not, so in-turn records begin again at
    // their first clip. Sounds already playing keep their language.
    randomHistory.clear();
    clipIndices.clear();
}

}  // namespace Utilities::Audio
