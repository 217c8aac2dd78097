/*
 * Chooses the internet check in use: one set through SetCurrent, or else the built-in probe, which
 * requests an address from the settings.
 */
#include "progress/boosters/internet_access.h"

#include "framework/core/mono_extensions.h"
#include "framework/core/settings.h"
#include "progress/settings/settings_manager.h"

namespace {

IInternetAccess* current = nullptr;

}  // namespace

IInternetAccess& IInternetAccess::Current() {
    static HeadProbeInternetAccess probe;
    return current ? *current : probe;
}

void IInternetAccess::SetCurrent(IInternetAccess* access) {
    // The pointer is kept without ownership, so the object must outlive its use here; null brings
    // the probe back.
    current = access;
}

std::string HeadProbeInternetAccess::ProbeUrl() {
    // Asking for the manager would create one; only read it when the start scene made it.
    if (!SettingsManager::IsNull()) {
        if (const SettingsManager* manager = SettingsManager::ins()) {
            return manager->settings.urlWebSite;
        }
    }
    // Without a manager, a default-built Settings supplies the address.
    return Utilities::Settings{}.urlWebSite;
}

void HeadProbeInternetAccess::Check(Engine::Component& owner, std::function<void(bool)> done) {
    Utilities::MonoExtensions::CheckInternet(owner, std::move(done), ProbeUrl());
}
