/*
 * Pairs component types with the text names the registry stores for them, in one flat list.
 * LocalizedText is the exception: it goes through its own Register function, so its name is not
 * visible here.
 */
#include "progress/policy/first_run_components.h"

#include "engine/assets/component_registry.h"
#include "framework/core/check_internet_manager.h"
#include "framework/core/localization_extension.h"
#include "framework/core/open_url.h"
#include "framework/core/open_url_by_country.h"
#include "progress/catalogue/localized_text.h"
#include "progress/console/console_manager.h"
#include "progress/levelup/ui_fake_level_up.h"
#include "progress/levelup/ui_fake_level_up_item.h"
#include "progress/policy/ui_policy.h"
#include "progress/settings/custom_toggle.h"
#include "progress/settings/toggle_swap.h"
#include "progress/settings/ui_settings.h"

void RegisterFirstRunComponents() {
    using Engine::ComponentRegistry;
    LocalizedText::Register();
    // The name is a literal, separate from the C++ type: renaming the class leaves the registered
    // name as it was, while editing the literal changes what scene and panel data must ask for. A
    // new component for these screens needs its include above and a line here.
    ComponentRegistry::RegisterOnce<Utilities::LocalizationExtension>("LocalizationExtension");
    ComponentRegistry::RegisterOnce<Utilities::OpenUrl>("OpenUrl");
    ComponentRegistry::RegisterOnce<Utilities::OpenUrlByCountry>("OpenUrlByCountry");
    ComponentRegistry::RegisterOnce<Utilities::CheckInternetManager>("CheckInternetManager");
    ComponentRegistry::RegisterOnce<UIPolicy>("UIPolicy");
    ComponentRegistry::RegisterOnce<UISettings>("UISettings");
    ComponentRegistry::RegisterOnce<ToggleSwap>("ToggleSwap");
    ComponentRegistry::RegisterOnce<CustomToggle>("CustomToggle");
    ComponentRegistry::RegisterOnce<ConsoleManager>("ConsoleManager");
    ComponentRegistry::RegisterOnce<UIFakeLevelUp>("UIFakeLevelUp");
    ComponentRegistry::RegisterOnce<UIFakeLevelUpItem>("UIFakeLevelUpItem");
}
