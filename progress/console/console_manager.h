#pragma once

#include "engine/core/ref.h"
#include "engine/ui/ui_event.h"
#include "framework/ui/ui_base.h"
#include "progress/policy/first_run_names.h"

namespace Engine::UI {
class Text;
class InputField;
class Toggle;
}  // namespace Engine::UI

// The testers' console "UIConsole" (F10, or --console): sets the profile's level and stars, switches
// the main menu's automatic checks off, and wipes every stored setting.
class ConsoleManager : public Utilities::UI::UIElement {
public:
    static constexpr const char* kPanelName = FirstRunNames::Panels::Console;

    Engine::Ref<Engine::UI::Text> currentLevelText;
    Engine::Ref<Engine::UI::InputField> levelInputField;
    Engine::Ref<Engine::UI::Text> currentStarText;
    Engine::Ref<Engine::UI::InputField> starInputField;
    Engine::Ref<Engine::UI::Toggle> bypassAutoChestToggle;

    void SaveButtonClick();
    void SetBypassChest(bool value);
    void UpdateCurrentLevelText();
    void UpdateCurrentStarText();
    void ResetDataButtonClick();

    // Opens the console over the current scene's screens, or closes it when it is up. False when the
    // scene has no UI manager to show it.
    static bool Toggle();

    // Fires after the console changed the profile's level or stars (the main menu refreshes its texts
    // and bars from it).
    static Engine::UI::UIEvent<>& OnProfileEdited();

    void Awake() override;
    void OnEnable() override;
};
