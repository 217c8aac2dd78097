#include "framework/core/settings_base.h"

#include <nlohmann/json.hpp>

#include "engine/assets/resources.h"
#include "engine/core/logger.h"

namespace Utilities {

namespace {
template <class T>
void ReadField(const nlohmann::json& json, const char* key, T& field, std::vector<std::string>& problems) {
    const auto it = json.find(key);
    if (it == json.end() || it->is_null()) {
        return;
    }
    if constexpr (std::is_same_v<T, bool>) {
        if (!it->is_boolean()) {
            problems.push_back(std::string(key) + " must be true or false");
            return;
        }
    } else {
        if (!it->is_string()) {
            problems.push_back(std::string(key) + " must be a text");
            return;
        }
    }
    field = it->get<T>();
}
}  // namespace

void SettingsBase::Read(const nlohmann::json& json, std::vector<std::string>& problems) {
    ReadField(json, "DebugLog", DebugLog, problems);
    ReadField(json, "LoadingScreen", LoadingScreen, problems);
    ReadField(json, "LoadingFade", LoadingFade, problems);
    ReadField(json, "oneSignal", oneSignal, problems);
    ReadField(json, "oneSignalAppId", oneSignalAppId, problems);
    ReadField(json, "oneSignalSenderId", oneSignalSenderId, problems);
    ReadField(json, "fireBase", fireBase, problems);
    ReadField(json, "fireBaseAnalytics", fireBaseAnalytics, problems);
    ReadField(json, "fireBaseAuth", fireBaseAuth, problems);
    ReadField(json, "fireBaseMessagging", fireBaseMessagging, problems);
    ReadField(json, "fireBaseRemoteConfig", fireBaseRemoteConfig, problems);
    ReadField(json, "fireBaseDynamicLink", fireBaseDynamicLink, problems);
    ReadField(json, "firebaseServerKey", firebaseServerKey, problems);
    ReadField(json, "mediation", mediation, problems);
    ReadField(json, "tweening", tweening, problems);
    ReadField(json, "deviceLocale", deviceLocale, problems);
    ReadField(json, "gameServices", gameServices, problems);
    ReadField(json, "localization", localization, problems);
    ReadField(json, "localBuild", localBuild, problems);
}

bool SettingsBase::LoadResource(std::string_view path) {
    const auto text = Engine::Resources::LoadText(path);
    if (!text) {
        Engine::Logger::Warning("Settings resource '" + std::string(path) + "' is missing; using defaults");
        return false;
    }
    const auto json = nlohmann::json::parse(*text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        Engine::Logger::Warning("Settings resource '" + std::string(path) +
                                "' is not a JSON object; using defaults");
        return false;
    }
    std::vector<std::string> problems;
    Read(json, problems);
    for (const auto& problem : problems) {
        Engine::Logger::Warning("Settings resource '" + std::string(path) + "': " + problem +
                                "; the default is kept");
    }
    return true;
}

SettingsBase LoadSettingsBase() {
    SettingsBase settings;
    settings.LoadResource();
    return settings;
}

}  // namespace Utilities
