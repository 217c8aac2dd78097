/*
 * Probes the connection with requests run as routines and raises a warning when both addresses
 * fail. Two kinds of routine work together: a repeating watch, held in `routine`, which starts a
 * check when the device reports no network, and the checks themselves, counted in checksRunning. A
 * failed check goes to NoConnection, which stops the watch and shows the dialog; closing it starts
 * a fresh check and a new watch.
 */
#include "framework/core/check_internet_manager.h"

#include <nlohmann/json.hpp>

#include <chrono>

#include "engine/core/logger.h"
#include "engine/core/ref.h"
#include "engine/localization/localization.h"
#include "engine/platform/http_client.h"
#include "engine/platform/network_reachability.h"
#include "engine/ui/ui_fields.h"
#include "framework/core/settings.h"
#include "framework/ui/ui_manager.h"

namespace Utilities {

namespace {

// Counts a probe run for as long as its routine frame lives, however the routine ends.
struct RunningCheck {
    explicit RunningCheck(int& counter) : count(counter) { ++count; }
    ~RunningCheck() { --count; }
    RunningCheck(const RunningCheck&) = delete;
    RunningCheck& operator=(const RunningCheck&) = delete;
    int& count;
};

}  // namespace

void CheckInternetManager::Deserialize(const nlohmann::json& fields) {
    Engine::UI::Fields::Read(fields, "CheckInternetManager", "checkTime", checkTime);
    Engine::UI::Fields::Read(fields, "CheckInternetManager", "webSiteUrl", webSiteUrl);
    Engine::UI::Fields::Read(fields, "CheckInternetManager", "checkUrl", checkUrl);
}

void CheckInternetManager::Start() {
    if (!watchEnabled) {
        Engine::Logger::Debug("CheckInternetManager: the connection is not watched in this run");
        return;
    }
    // Addresses read from the fields win; the settings are loaded only when at least one is empty,
    // and fill only the empty ones.
    if (webSiteUrl.empty() || checkUrl.empty()) {
        Settings settings;
        settings.LoadResource();
        settings.ApplyEnvironment();
        if (webSiteUrl.empty()) {
            webSiteUrl = settings.urlWebSite;
        }
        if (checkUrl.empty()) {
            checkUrl = settings.urlConnectivityCheck;
        }
    }
    CheckInternetConnection(nullptr);
    routine = StartCoroutine(WatchReachability());
}

void CheckInternetManager::OnDisable() {
    StopWatch();
}

// Coming back checks at once whatever checksRunning says, so two checks can overlap; the test at
// the top of NoConnection keeps them from raising two warnings.
void CheckInternetManager::OnApplicationPause(bool paused) {
    if (!paused) {
        CheckInternetConnection(nullptr);
    }
}

void CheckInternetManager::StopWatch() {
    if (routine) {
        StopCoroutine(routine);
    }
    // The emptied handle is what NoConnection and a second StopWatch see as "no watch".
    routine = {};
}

// With checkTime at 1 and two probes of up to 5000 ms each, one failing check can span about ten
// looks, hence the test of checksRunning.
Engine::Routine CheckInternetManager::WatchReachability() {
    while (true) {
        // Real seconds: a paused race still notices a lost connection.
        co_await Engine::WaitForSecondsRealtime(checkTime);
        // A check already under way gives its answer; another would only stack up requests.
        if (!Engine::NetworkReachability::IsReachable() && checksRunning == 0) {
            CheckInternetConnection(nullptr);
        }
    }
}

void CheckInternetManager::CheckInternetConnection(const Engine::UI::UIEvent<>* onSuccess) {
    if (!Owner().ActiveInHierarchy() || Owner().IsDestroying()) {
        return;
    }
    StartCoroutine(Check(onSuccess));
}

Engine::Routine CheckInternetManager::Check(const Engine::UI::UIEvent<>* onSuccess) {
    // Lives in the routine's frame across both waits, so the count also drops when the routine is
    // stopped halfway.
    const RunningCheck running(checksRunning);
    Engine::HttpRequest head;
    head.method = Engine::HttpMethod::Head;
    head.url = webSiteUrl;
    head.timeout = std::chrono::milliseconds(kProbeTimeoutMs);
    const Engine::HttpResponse site = co_await Engine::HttpClient::Main().Fetch(head);
    bool online = site.transportOk && site.statusCode == 200;
    // The second probe runs only after the first fails: a site answering HEAD with 403 still
    // counts as online if the GET then returns 204.
    if (!online) {
        Engine::HttpRequest get;
        get.method = Engine::HttpMethod::Get;
        get.url = checkUrl;
        get.timeout = std::chrono::milliseconds(kProbeTimeoutMs);
        const Engine::HttpResponse check = co_await Engine::HttpClient::Main().Fetch(get);
        // As opening the address for reading would: any reply that is not an HTTP error.
        online = check.transportOk && check.statusCode > 0 && check.statusCode < 400;
    }
    if (!online) {
        NoConnection();
    } else if (onSuccess != nullptr) {
        onSuccess->Invoke();
    }
}

void CheckInternetManager::NoConnection() {
    // The watch doubles as the "no warning is up" flag: of two overlapping checks that fail, the
    // first stops the watch and the second returns here.
    if (!routine.IsRunning()) {
        return;
    }
    onConnectionFailed.Invoke();
    StopWatch();
    UI::UIManager* ui = UI::UIManager::ins();
    const Engine::Localization& terms = Engine::Localization::Main();
    // The dialog can outlive this manager, so its callback holds a Ref and does nothing once the
    // manager is gone.
    const UI::UIDialogResult shown =
        ui ? ui->ShowDialog(kWarningDialog, terms.Get(kTermNoInternetConnection), terms.Get(kTermWarning),
                            [self = Engine::Ref<CheckInternetManager>(this)] {
                                if (CheckInternetManager* manager = self.Get()) {
                                    manager->OnWarningClosed();
                                }
                            })
           : UI::UIDialogResult{false, "no UI manager in the scene"};
    if (!shown) {
        // Nothing tells the player; keep watching so a later check can try again.
        Engine::Logger::Error("CheckInternetManager: the connection warning cannot be shown: " +
                              shown.message);
        routine = StartCoroutine(WatchReachability());
    }
}

void CheckInternetManager::OnWarningClosed() {
    if (!Owner().ActiveInHierarchy() || Owner().IsDestroying()) {
        return;
    }
    // The event is a member and the check is a routine of this same manager, so the pointer stays
    // good while the check runs.
    CheckInternetConnection(&onConnectionAgain);
    routine = StartCoroutine(WatchReachability());
}

}  // namespace Utilities
