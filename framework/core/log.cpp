/*
 * Passes lines to the engine log while DebugLog is on, reading the switch on each call; without a
 * settings manager even errors are dropped.
 */
#include "framework/core/log.h"

#include "engine/core/logger.h"
#include "framework/core/settings_manager_base.h"

namespace Utilities {

bool Log::Enabled() {
    const SettingsManagerBase* manager = SettingsManagerBase::ins();
    return manager && manager->settings.DebugLog;
}

void Log::Normal(std::string_view text) {
    if (Enabled()) {
        Engine::Logger::Info(text);
    }
}

void Log::Error(std::string_view text) {
    if (Enabled()) {
        Engine::Logger::Error(text);
    }
}

}  // namespace Utilities
