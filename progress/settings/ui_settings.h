#pragma once

#include "engine/core/ref.h"
#include "engine/ui/ui_event.h"
#include "framework/ui/ui_base.h"
#include "progress/policy/first_run_names.h"

namespace Engine::UI {
class Slider;
class Toggle;
class Button;
class Text;
}  // namespace Engine::UI

// The settings panel: sound and music volumes, vibration, the contact link, the version, and (while a
// screen with an arrangeable layout listens) the entry that starts arranging its buttons. The sliders
// and the toggle change the profile in memory; only the exit button saves it.
class UISettings : public Utilities::UI::UIElement {
public:
    static constexpr const char* kPanelName = FirstRunNames::Panels::Settings;

    Engine::Ref<Engine::UI::Slider> soundSlider;
    Engine::Ref<Engine::UI::Slider> musicSlider;
    Engine::Ref<Engine::UI::Toggle> vibrationToggle;
    Engine::Ref<Engine::UI::Button> exitButton;
    Engine::Ref<Engine::UI::Button> contactUsButton;
    Engine::Ref<Engine::UI::Button> arrangeButton;
    Engine::Ref<Engine::UI::Text> versionText;

    // Binds the controls (once) and sets them from the profile; the opener calls it after the load.
    void Prepare();
    void SetSound(float value);
    void SetMusic(float value);
    void SetVibration(bool value);
    void SaveAndExit();
    void ContactUsButtonClick();
    // Saves and closes the panel, then asks the listening layout to go into its edit mode.
    void ArrangeButtonClick();

    // The layout that can be arranged listens here while its screen is up (the race's booster bar).
    static Engine::UI::UIEvent<>& ArrangeRequested();

    void Awake() override;
    void OnEnable() override;

private:
    void FindParts();
    bool bound = false;
};
