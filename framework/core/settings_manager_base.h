#pragma once

#include "framework/core/settings_base.h"
#include "framework/core/singleton_dd.h"

namespace Utilities {

// The framework's own settings holder: persistent, loads "Settings/Settings" when created.
class SettingsManagerBase : public SingletonDD<SettingsManagerBase> {
public:
    SettingsBase settings;

    void Awake() override;
};

}  // namespace Utilities
