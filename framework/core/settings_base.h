#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Utilities {

// The framework part of the settings asset "Settings/Settings". Fields marked carried are kept in the
// asset for the tools and services that read them; the framework itself does not consult them.
struct SettingsBase {
    static constexpr std::string_view kResourcePath = "Settings/Settings";

    // Turns the framework log on (and, through the app's settings manager, the app's lower log levels).
    bool DebugLog = false;
    // Name of the loading scene.
    std::string LoadingScreen = "Loading";
    // Fade around scene changes.
    bool LoadingFade = true;
    bool oneSignal = false;  // carried
    // Push service identifiers; supplied by the deployment, never committed.
    std::string oneSignalAppId;
    std::string oneSignalSenderId;
    bool fireBase = false;  // carried
    // Which analytics services start.
    bool fireBaseAnalytics = false;
    bool fireBaseAuth = false;
    bool fireBaseMessagging = false;
    bool fireBaseRemoteConfig = false;
    bool fireBaseDynamicLink = false;  // carried
    // Messaging server key: carried, never read; stays empty in the shipped file.
    std::string firebaseServerKey;
    // carried switches of the third-party integrations
    bool mediation = false;
    bool tweening = false;
    bool deviceLocale = false;
    bool gameServices = false;
    bool localization = false;
    bool localBuild = false;  // carried

    virtual ~SettingsBase() = default;

    // Reads the fields present in `json`; a field of the wrong type keeps its value and is named in
    // `problems`. Unknown keys are ignored.
    virtual void Read(const nlohmann::json& json, std::vector<std::string>& problems);
    // Fills this record from the resource; missing or unreadable resources and bad fields are logged as
    // warnings and leave the defaults. Returns false when the resource could not be read at all.
    bool LoadResource(std::string_view path = kResourcePath);
};

// Loads the framework settings from "Settings/Settings".
SettingsBase LoadSettingsBase();

}  // namespace Utilities
