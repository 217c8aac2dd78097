#include "progress/policy/ui_policy.h"

#include "engine/core/app_identity.h"
#include "engine/core/logger.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/core/find_extensions.h"
#include "framework/scenes/scene_loader.h"
#include "progress/profile/player.h"
#include "progress/settings/settings_manager.h"

namespace {

UIPolicy::CloudFetch& CurrentCloudFetch() {
    static UIPolicy::CloudFetch fetch;
    return fetch;
}

constexpr float kBeforeCoverSeconds = 0.5f;
constexpr float kCoverSeconds = 3.0f;

}  // namespace

Engine::UI::UIEvent<>& UIPolicy::OnPolicyAccepted() {
    static Engine::UI::UIEvent<> accepted;
    return accepted;
}

void UIPolicy::SetCloudFetch(CloudFetch fetch) {
    CurrentCloudFetch() = std::move(fetch);
}

void UIPolicy::Awake() {
    UIElement::Awake();
    versionText = Utilities::FindExtensions::FindPart<Engine::UI::Text>(Owner(), kPanelName, "VersionText");
    if (auto* button =
            Utilities::FindExtensions::FindPart<Engine::UI::Button>(Owner(), kPanelName, "ContinueButton")) {
        button->onClick.AddListener([this] { ContinueButtonClick(); });
    }
}

void UIPolicy::Start() {
    if (Engine::UI::Text* version = versionText.Get()) {
        version->SetText(version->text + Engine::AppIdentity::Get().version);
    }
    // Game-services sign-in would start here; this platform has no game-services client yet.
    Engine::Logger::Debug(std::string(kPanelName) + ": no game services to sign in to");
}

void UIPolicy::ContinueButtonClick() {
    // One acceptance per screen: a tap while the routine runs, or after it, changes nothing.
    if (continued || continueRoutine.IsRunning()) {
        return;
    }
    continueRoutine = StartCoroutine(Continue());
    continued = static_cast<bool>(continueRoutine);
}

Engine::Routine UIPolicy::Continue() {
    co_await Engine::WaitForSeconds(kBeforeCoverSeconds);
    if (showLoadingCover) {
        showLoadingCover();
    }
    co_await Engine::WaitForSeconds(kCoverSeconds);
    Player::ins().Policy = true;
    if (const Engine::PlatformStatus saved = Player::Save(false, false); !saved) {
        Engine::Logger::Error(std::string(kPanelName) +
                              ": the accepted policy could not be saved: " + saved.message);
    }
    OnPolicyAccepted().Invoke();
    std::function<void()> load = loadMenu;
    if (!load) {
        // Opened without the menu's load: the menu scene starts again and finds the policy accepted.
        load = [] {
            const SettingsManager* manager = SettingsManager::ins();
            Utilities::SceneLoader::Load(manager ? manager->gameSettings.sceneMenu
                                                 : GameSettings().sceneMenu);
        };
    }
    // The screen gives way once the menu is on its way (under the cover).
    std::function<void()> completion = [self = Engine::Ref<UIPolicy>(this), load] {
        load();
        if (UIPolicy* policy = self.Get()) {
            policy->Hide();
        }
    };
    if (const CloudFetch& fetch = CurrentCloudFetch()) {
        fetch(std::move(completion));
    } else {
        completion();
    }
}
