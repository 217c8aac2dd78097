#pragma once

#include <string>

#include "engine/core/routine.h"
#include "engine/ui/ui_event.h"
#include "framework/core/singleton.h"

namespace Utilities {

// Watches the connection of a scene: checks once at start and whenever the device says it has no
// network, and when the game comes back from the background. When both probes fail it puts up one
// "Warning" dialog and pauses the watch; closing the dialog checks again (and warns again if still
// offline) and restarts the watch.
//
// The probes never block a frame: the web-site HEAD (200 expected) and, when it fails, the
// connectivity-check GET (a reply below 400) run one after the other as requests of a routine.
class CheckInternetManager : public Singleton<CheckInternetManager> {
public:
    static constexpr int kProbeTimeoutMs = 5000;
    // The dialog of the panel registry and the terms of its message and title.
    static constexpr const char* kWarningDialog = "Warning";
    static constexpr const char* kTermNoInternetConnection = "NoInternetConnection";
    static constexpr const char* kTermWarning = "Warning";

    // Whether watchers start at all. Runs without a player (headless) switch it off: nobody could
    // close a warning there, and the probes would leave the machine.
    static inline bool watchEnabled = true;

    // Seconds between looks at the device's network state.
    float checkTime = 1.0f;
    // Fired when the check after the warning succeeds.
    Engine::UI::UIEvent<> onConnectionAgain;
    // Fired when the warning is shown.
    Engine::UI::UIEvent<> onConnectionFailed;
    // The running watch; empty while the warning is up.
    Engine::RoutineHandle routine;
    // The two probe addresses; empty = the settings asset's urlWebSite and urlConnectivityCheck.
    std::string webSiteUrl;
    std::string checkUrl;

    // Runs both probes; `onSuccess` (may be null) fires when one of them answers, else NoConnection.
    // The event must outlive the check (this manager's own events do).
    void CheckInternetConnection(const Engine::UI::UIEvent<>* onSuccess);
    // The warning, only while the watch runs, so at most one is ever up.
    void NoConnection();
    // Probe runs under way.
    int ChecksRunning() const { return checksRunning; }

    // fields: "checkTime", "webSiteUrl", "checkUrl"
    void Deserialize(const nlohmann::json& fields) override;
    void Start() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;

private:
    Engine::Routine WatchReachability();
    Engine::Routine Check(const Engine::UI::UIEvent<>* onSuccess);
    void OnWarningClosed();
    void StopWatch();

    int checksRunning = 0;
};

}  // namespace Utilities
