#pragma once

#include <functional>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/ui/ui_event.h"
#include "framework/ui/ui_base.h"
#include "progress/policy/first_run_names.h"

namespace Engine::UI {
class Text;
}

// The privacy policy a new player accepts before the menu loads: the policy text in a scroll view, the
// continue button and the version line. Continuing covers the screen with the menu's loading cover,
// records the acceptance on the profile, looks for a cloud copy of the profile (which replaces the new
// one) and then loads the menu. However often continue is tapped, this happens once.
class UIPolicy : public Utilities::UI::UIElement {
public:
    static constexpr const char* kPanelName = FirstRunNames::Panels::Policy;
    // The cloud look-up: given the completion to call once any cloud copy has been applied.
    using CloudFetch = std::function<void(std::function<void()> completion)>;

    // The version line: its authored text is the prefix the version follows.
    Engine::Ref<Engine::UI::Text> versionText;
    // The running continue routine (at most one).
    Engine::RoutineHandle continueRoutine;
    // Set by the menu that shows the screen: its loading cover and its menu load (none: the menu scene
    // is loaded again, and opens without the policy now that it is accepted).
    std::function<void()> showLoadingCover;
    std::function<void()> loadMenu;

    // The continue button's action.
    void ContinueButtonClick();
    bool Continued() const { return continued; }

    // Fires once the acceptance is saved, before the menu loads (the first-visit tour starts from it).
    static Engine::UI::UIEvent<>& OnPolicyAccepted();
    // Where the cloud copy comes from; none set = no cloud save service, so there is no copy and the
    // completion runs at once.
    static void SetCloudFetch(CloudFetch fetch);

    void Awake() override;
    void Start() override;

private:
    Engine::Routine Continue();
    bool continued = false;
};
