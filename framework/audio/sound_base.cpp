/*
 * Parses and checks one sound record from JSON. Read fills the record field by field through small
 * helpers that share one convention: a missing key keeps the default and counts as success, while
 * a value of the wrong type writes the reason to problem and returns false. The first failure ends
 * the reading and leaves the fields read so far in place, so a record that returned false must be
 * dropped.
 */
#include "framework/audio/sound_base.h"

#include <nlohmann/json.hpp>

namespace Utilities::Audio {

namespace {

// Replaces out only when the key holds a list. On an item that is not text it stops midway,
// leaving the items before it in out.
bool ReadStrings(const nlohmann::json& json, const char* key, std::vector<std::string>& out,
                 std::string& problem) {
    auto it = json.find(key);
    if (it == json.end()) {
        return true;
    }
    if (!it->is_array()) {
        problem = std::string("\"") + key + "\" must be a list of text";
        return false;
    }
    out.clear();
    for (const auto& item : *it) {
        if (!item.is_string()) {
            problem = std::string("\"") + key + "\" must be a list of text";
            return false;
        }
        out.push_back(item.get<std::string>());
    }
    return true;
}

bool ReadBool(const nlohmann::json& json, const char* key, bool& out, std::string& problem) {
    auto it = json.find(key);
    if (it == json.end()) {
        return true;
    }
    if (!it->is_boolean()) {
        problem = std::string("\"") + key + "\" must be true or false";
        return false;
    }
    out = it->get<bool>();
    return true;
}

// Display names and links are optional, but when given there must be one per clip, or a later pick
// would read past them.
bool CheckParallel(const std::vector<std::string>& clips, const std::vector<std::string>& list,
                   const char* key, std::string& problem) {
    // An empty list passes whatever the clip count: three clips with no names are accepted, three
    // clips with two names are not.
    if (!list.empty() && list.size() != clips.size()) {
        problem = std::string("\"") + key + "\" must have one entry per clip";
        return false;
    }
    return true;
}

}  // namespace

bool SoundBase::Read(const nlohmann::json& json, std::string& problem) {
    if (!json.is_object()) {
        problem = "a sound must be an object";
        return false;
    }
    auto nameIt = json.find("name");
    if (nameIt == json.end() || !nameIt->is_string() || nameIt->get<std::string>().empty()) {
        problem = "\"name\" must be a non-empty text";
        return false;
    }
    name = nameIt->get<std::string>();
    // The order matters: the chain stops at the first failure, so problem keeps the first reason,
    // and CheckParallel runs only after the lists it compares are filled.
    if (!ReadBool(json, "localization", localization, problem) ||
        !ReadBool(json, "randomPlay", randomPlay, problem) || !ReadBool(json, "loop", loop, problem) ||
        !ReadBool(json, "ignorePause", ignorePause, problem) || !ReadStrings(json, "clips", clips, problem) ||
        !ReadStrings(json, "names", names, problem) || !ReadStrings(json, "urls", urls, problem) ||
        !CheckParallel(clips, names, "names", problem) || !CheckParallel(clips, urls, "urls", problem)) {
        return false;
    }
    if (auto it = json.find("volume"); it != json.end()) {
        // The type check has to come first, since get<float> throws on a text value. Both 0 and 1
        // are accepted.
        if (!it->is_number() || it->get<float>() < 0.0f || it->get<float>() > 1.0f) {
            problem = "\"volume\" must be a number from 0 to 1";
            return false;
        }
        volume = it->get<float>();
    }
    if (auto it = json.find("mixer"); it != json.end()) {
        if (!it->is_string()) {
            problem = "\"mixer\" must be a group name";
            return false;
        }
        mixer = Engine::AudioMixerGroup::Find(it->get<std::string>());
    }
    if (auto it = json.find("localizations"); it != json.end()) {
        if (!it->is_array()) {
            problem = "\"localizations\" must be a list";
            return false;
        }
        for (const auto& item : *it) {
            SoundLocalization variantRecord;
            // For an item that is not an object, language is just a placeholder: the test below
            // checks is_object first and stops before using it.
            auto language = item.is_object() ? item.find("language") : item.end();
            if (!item.is_object() || language == item.end() || !language->is_string()) {
                problem = "each of \"localizations\" needs a \"language\" text";
                return false;
            }
            variantRecord.language = language->get<std::string>();
            if (!ReadStrings(item, "clips", variantRecord.clips, problem) ||
                !ReadStrings(item, "names", variantRecord.names, problem) ||
                !ReadStrings(item, "urls", variantRecord.urls, problem) ||
                !CheckParallel(variantRecord.clips, variantRecord.names, "names", problem) ||
                !CheckParallel(variantRecord.clips, variantRecord.urls, "urls", problem)) {
                // The helpers know only the key, so the language is put in front to tell which
                // variant is at fault.
                problem = "localization \"" + variantRecord.language + "\": " + problem;
                return false;
            }
            localizations.push_back(std::move(variantRecord));
        }
    }
    // The manager takes the first entry as its fallback language, so a localised record without
    // entries must not get through.
    if (localization && localizations.empty()) {
        problem = "a localised sound needs at least one entry in \"localizations\"";
        return false;
    }
    return true;
}

}  // namespace Utilities::Audio
