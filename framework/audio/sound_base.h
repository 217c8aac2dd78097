#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/audio/audio_source.h"

namespace Utilities::Audio {

// One language's variant of a localised sound: its own clips, display names and links.
struct SoundLocalization {
    std::string language;
    std::vector<std::string> clips;  // clip addresses (assets/Sounds/<address>.wav)
    std::vector<std::string> names;
    std::vector<std::string> urls;
};

// One named sound of the registry: which clips it plays, how they are picked and how they sound.
struct SoundBase {
    virtual ~SoundBase() = default;

    // The record's name (its asset name): what the game asks for.
    std::string name;
    bool localization = false;
    // Picks clips at random without repeats; else in turn.
    bool randomPlay = false;
    bool loop = false;
    std::vector<std::string> clips;
    // Display name and link of each clip; empty, or one per clip.
    std::vector<std::string> names;
    std::vector<std::string> urls;
    std::vector<SoundLocalization> localizations;
    float volume = 1.0f;
    // Keeps playing while the listener is paused.
    bool ignorePause = true;
    std::shared_ptr<Engine::AudioMixerGroup> mixer;

    // Set on the stand-in built for one language of a localised record: the language it was built for, so
    // the clip order of each language is kept apart.
    std::string variant;

    // Key of the record's clip order and random history.
    std::string HistoryKey() const { return variant.empty() ? name : name + "@" + variant; }

    // Reads one record; false with `problem` naming the bad field (the record is then not used).
    bool Read(const nlohmann::json& json, std::string& problem);
};

}  // namespace Utilities::Audio
