#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "framework/core/singleton.h"

class UIMenu;

// Starts the menu scene: volumes from the profile, the policy screen on a first install, then the menu
// panel "UIMenu" and the services. One per menu scene.
class MenuManager : public Utilities::Singleton<MenuManager> {
public:
    static constexpr float kGameServicesWaitSeconds = 1.0f;
    static constexpr int kRateAboveLevel = 10;

    Engine::Ref<UIMenu> uiMenu;
    // the cover shown until the menu is ready (an object of the scene, by name)
    Engine::Ref<Engine::Object> loadingPanel;
    std::string loadingPanelName = "LoadingPanel";

    void FirstInstallCheck();
    void LoadMenu();
    void InitSDKs();

    // fields: "loadingPanel" (name of the cover object in the scene)
    void Deserialize(const nlohmann::json& fields) override;
    void Start() override;

private:
    static Engine::Routine LoadRoutine(Engine::Ref<MenuManager> manager);
    static Engine::Routine GameServicesLogin(Engine::Ref<MenuManager> manager);
    bool loading = false;
};
