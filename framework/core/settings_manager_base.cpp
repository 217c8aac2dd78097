#include "framework/core/settings_manager_base.h"

namespace Utilities {

void SettingsManagerBase::Awake() {
    SingletonDD<SettingsManagerBase>::Awake();
    settings.LoadResource();
}

}  // namespace Utilities
