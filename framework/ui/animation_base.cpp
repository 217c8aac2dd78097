/*
 * Turns animation data from JSON into AnimationBase objects and shares the loaded results through
 * one process-wide cache. A lookup by name goes to the cache first, then to the asset file, the
 * JSON parser and the field readers, which fill the object from the top level down to each entry
 * and its curve. Two kinds of bad input are kept apart: a wrong value is logged and reading goes
 * on, while a wrong overall shape makes the load fail and leaves nothing in the cache. The cache
 * has no lock, so lookups and clearing must not overlap across threads.
 */
#include "framework/ui/animation_base.h"

#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/assets/asset_root.h"
#include "engine/core/logger.h"
#include "engine/ui/ui_fields.h"

namespace Utilities::UI {

namespace Fields = Engine::UI::Fields;

namespace {

// Used only for the unknown-field warning. A field newly read in FromJson has to be added here
// too, or the log will call it ignored although it was read.
const std::set<std::string, std::less<>> kAssetKeys{"unscaledTime", "delay",     "loop",
                                                    "loopType",     "loopCount", "animations"};
// The same list for one entry, to be kept in step with the fields ReadEntry reads.
const std::set<std::string, std::less<>> kEntryKeys{
    "animationType", "animationEaseType", "ease",        "curve",     "relative",   "join",     "duration",
    "delay",         "rotateMode",        "rotateLocal", "moveLocal", "enableFrom", "moveFrom", "moveTo",
    "rotateFrom",    "rotateTo",          "scaleFrom",   "scaleTo",   "fadeFrom",   "fadeTo",   "colorFrom",
    "colorTo"};

// Reports misspelt keys, which would otherwise just leave a default in place. It only logs, so the
// rest of the object is still read.
void WarnUnknownKeys(const nlohmann::json& object, const std::set<std::string, std::less<>>& known,
                     const std::string& where) {
    for (const auto& [key, value] : object.items()) {
        if (known.find(key) == known.end()) {
            Engine::Logger::Warning(where + ": unknown field \"" + key + "\" ignored");
        }
    }
}

// Accepts either a bare list of keys, which is always Hermite, or an object that can also choose
// the interpolation. `out` is assigned only at the end, so a malformed curve leaves the earlier
// one whole; a single key that is not an object rejects the entire curve.
void ReadCurve(const nlohmann::json& value, const std::string& where, Engine::AnimationCurve& out) {
    const nlohmann::json* keys = &value;
    auto interpolation = Engine::AnimationCurve::Interpolation::Hermite;
    if (value.is_object()) {
        auto it = value.find("keys");
        if (it == value.end()) {
            Fields::Warn(where, "curve", "{\"keys\": [...]}", value);
            return;
        }
        keys = &*it;
        Fields::ReadEnum(value, where, "interpolation", interpolation,
                         {{"Linear", Engine::AnimationCurve::Interpolation::Linear},
                          {"Hermite", Engine::AnimationCurve::Interpolation::Hermite}});
    }
    // Catches both a plain value such as 5 given as the curve and an object whose "keys" is not a
    // list.
    if (!keys->is_array()) {
        Fields::Warn(where, "curve", "a list of keys", value);
        return;
    }
    std::vector<Engine::AnimationCurve::Keyframe> frames;
    for (const auto& key : *keys) {
        if (!key.is_object()) {
            Fields::Warn(where, "curve", "keys of {\"time\", \"value\", \"inTangent\", \"outTangent\"}", key);
            return;
        }
        Engine::AnimationCurve::Keyframe frame;
        Fields::Read(key, where, "time", frame.time);
        Fields::Read(key, where, "value", frame.value);
        Fields::Read(key, where, "inTangent", frame.inTangent);
        Fields::Read(key, where, "outTangent", frame.outTangent);
        frames.push_back(frame);
    }
    out = Engine::AnimationCurve(std::move(frames), interpolation);
}

// Every from/to pair is read whatever the animation type, so the order of keys in the file does
// not matter and values for another type do no harm here.
void ReadEntry(const nlohmann::json& json, const std::string& where, AnimationBase::Animation& entry) {
    WarnUnknownKeys(json, kEntryKeys, where);
    Fields::ReadEnum(json, where, "animationType", entry.animationType,
                     {{"Fade", UIAnimationType::Fade},
                      {"Scale", UIAnimationType::Scale},
                      {"Move", UIAnimationType::Move},
                      {"Rotate", UIAnimationType::Rotate},
                      {"Color", UIAnimationType::Color}});
    Fields::ReadEnum(
        json, where, "animationEaseType", entry.animationEaseType,
        {{"Ease", UIAnimationEaseType::Ease}, {"AnimationCurve", UIAnimationEaseType::AnimationCurve}});
    if (auto it = json.find("ease"); it != json.end()) {
        // Stays empty for a non-string as well as for an unknown name, so both end in the same
        // warning and entry.ease keeps its value, OutQuad for a new entry.
        std::optional<Engine::Ease> ease;
        if (it->is_string()) {
            ease = Engine::EaseFromName(it->get<std::string>());
        }
        if (ease) {
            entry.ease = *ease;
        } else {
            Fields::Warn(where, "ease", "an easing name such as \"OutQuad\"", *it);
        }
    }
    // An explicit null counts as no curve and gives no warning.
    if (auto it = json.find("curve"); it != json.end() && !it->is_null()) {
        ReadCurve(*it, where, entry.curve);
    }
    Fields::Read(json, where, "relative", entry.relative);
    Fields::Read(json, where, "join", entry.join);
    Fields::Read(json, where, "duration", entry.duration);
    // With -0.5 in the file the entry warns and gets 0. The at() lookup cannot throw here: the
    // default is 1, so a negative duration can only have come from that key.
    if (entry.duration < 0.0f) {
        Fields::Warn(where, "duration", "0 or more seconds", json.at("duration"));
        entry.duration = 0.0f;
    }
    Fields::Read(json, where, "delay", entry.delay);
    Fields::ReadEnum(
        json, where, "rotateMode", entry.rotateMode,
        {{"Fast", Engine::RotateMode::Fast}, {"FastBeyond360", Engine::RotateMode::FastBeyond360}});
    Fields::Read(json, where, "rotateLocal", entry.rotateLocal);
    Fields::Read(json, where, "moveLocal", entry.moveLocal);
    Fields::Read(json, where, "enableFrom", entry.enableFrom);
    Fields::Read(json, where, "moveFrom", entry.moveFrom);
    Fields::Read(json, where, "moveTo", entry.moveTo);
    Fields::Read(json, where, "rotateFrom", entry.rotateFrom);
    Fields::Read(json, where, "rotateTo", entry.rotateTo);
    Fields::Read(json, where, "scaleFrom", entry.scaleFrom);
    Fields::Read(json, where, "scaleTo", entry.scaleTo);
    Fields::Read(json, where, "fadeFrom", entry.fadeFrom);
    Fields::Read(json, where, "fadeTo", entry.fadeTo);
    Fields::ReadColour(json, where, "colorFrom", entry.colorFrom);
    Fields::ReadColour(json, where, "colorTo", entry.colorTo);
}

struct Cache {
    // The transparent comparator lets Find search with a string_view without building a string
    // first.
    std::map<std::string, std::shared_ptr<const AnimationBase>, std::less<>> assets;
};

Cache& TheCache() {
    // Allocated on first use and deliberately never deleted, so it remains usable while other
    // static objects are being destroyed at exit.
    static auto* cache = new Cache();
    return *cache;
}

}  // namespace

// `out` should be a fresh object, and must be discarded on failure: if the third entry is not an
// object, the top-level settings and the first two entries have already been stored. `error` may
// be null.
bool AnimationBase::FromJson(const nlohmann::json& json, std::string_view origin, AnimationBase& out,
                             std::string* error) {
    const std::string where(origin);
    if (!json.is_object()) {
        if (error != nullptr) {
            *error = where + ": an animation must be a JSON object";
        }
        return false;
    }
    // Checked before anything is written to `out`. A null "animations" fails here too; leaving the
    // key out is fine and gives an empty list.
    if (auto it = json.find("animations"); it != json.end() && !it->is_array()) {
        if (error != nullptr) {
            *error = where + ": \"animations\" must be a list of entries";
        }
        return false;
    }
    WarnUnknownKeys(json, kAssetKeys, where);
    Fields::Read(json, where, "unscaledTime", out.unscaledTime);
    Fields::Read(json, where, "delay", out.delay);
    Fields::Read(json, where, "loop", out.loop);
    Fields::ReadEnum(json, where, "loopType", out.loopType,
                     {{"Restart", Engine::LoopType::Restart},
                      {"Yoyo", Engine::LoopType::Yoyo},
                      {"Incremental", Engine::LoopType::Incremental}});
    Fields::Read(json, where, "loopCount", out.loopCount);
    out.animations.clear();
    if (auto it = json.find("animations"); it != json.end()) {
        for (std::size_t i = 0; i < it->size(); ++i) {
            const auto& e = (*it)[i];
            // The index counts from zero, so the third entry is reported as "entry 2".
            const std::string entryWhere = where + " entry " + std::to_string(i);
            if (!e.is_object()) {
                if (error != nullptr) {
                    *error = entryWhere + ": an entry must be a JSON object";
                }
                return false;
            }
            Animation entry;
            ReadEntry(e, entryWhere, entry);
            out.animations.push_back(std::move(entry));
        }
    }
    return true;
}

// Only successes are cached. A missing or broken file is tried and logged again on each call, so a
// corrected file is picked up without clearing the cache.
std::shared_ptr<const AnimationBase> AnimationBase::Find(std::string_view name) {
    Cache& cache = TheCache();
    if (auto it = cache.assets.find(name); it != cache.assets.end()) {
        return it->second;
    }
    const std::string where = "Animation \"" + std::string(name) + "\"";
    const auto path = Engine::AssetRoot::Resolve("Animations/" + std::string(name) + ".json");
    if (!path) {
        Engine::Logger::Error(where + ": the name is not a path inside the assets");
        return nullptr;
    }
    std::ifstream file(*path, std::ios::binary);
    if (!file) {
        Engine::Logger::Error(where + " Not Found!");
        return nullptr;
    }
    std::stringstream text;
    text << file.rdbuf();
    // The false argument turns off exceptions; a syntax error comes back as a discarded value,
    // tested next.
    const nlohmann::json json = nlohmann::json::parse(text.str(), nullptr, false);
    if (json.is_discarded()) {
        Engine::Logger::Error(where + ": not valid JSON");
        return nullptr;
    }
    // The UI:: qualifier is needed because inside this member function plain Animation means the
    // nested entry struct, not the asset class.
    auto asset = std::make_shared<UI::Animation>();
    std::string error;
    if (!FromJson(json, where, *asset, &error)) {
        Engine::Logger::Error(error);
        return nullptr;
    }
    // Stored only after FromJson has succeeded, so a partly filled asset never reaches another
    // caller.
    cache.assets.emplace(std::string(name), asset);
    return asset;
}

// Assets already handed out stay alive through their shared pointers. The next Find reads the file
// again and returns a different object, so old holders do not see the reloaded data.
void AnimationBase::ClearCache() {
    TheCache().assets.clear();
}

}  // namespace Utilities::UI
