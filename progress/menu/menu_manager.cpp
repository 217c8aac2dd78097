/*
 * Brings the menu up: applies the player's volumes, has the policy accepted if it was not yet,
 * loads the "UIMenu" panel and prepares it, then starts the sign-in to the game services. Control
 * passes from Start through FirstInstallCheck and LoadMenu to LoadRoutine, and goes on in
 * callbacks once a panel is there. Callbacks and routines hold a Ref to the manager, as it may be
 * gone by the time they run.
 */
#include "progress/menu/menu_manager.h"

#include <nlohmann/json.hpp>

#include "engine/audio/audio_device.h"
#include "engine/core/logger.h"
#include "engine/core/object.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/ui_fields.h"
#include "framework/audio/sound_manager.h"
#include "framework/ui/ui_manager.h"
#include "progress/menu/game_services.h"
#include "progress/menu/menu_names.h"
#include "progress/menu/ui_main_menu.h"
#include "progress/menu/ui_menu.h"
#include "progress/policy/ui_policy.h"
#include "progress/profile/player.h"

void MenuManager::Deserialize(const nlohmann::json& fields) {
    Engine::UI::Fields::Read(fields, "MenuManager", "loadingPanel", loadingPanelName);
}

void MenuManager::Start() {
    // Looked up before FirstInstallCheck, whose callbacks hide and show this cover. An empty name
    // leaves the menu without one.
    if (!loadingPanelName.empty()) {
        loadingPanel = Engine::SceneManager::FindObject(loadingPanelName, true);
    }
    const PlayerSettings& settings = Player::ins().Settings;
    Engine::AudioDevice::SetMasterVolume(settings.SoundValue);
    if (auto* sounds = Utilities::Audio::SoundManager::ins()) {
        sounds->SetMusicVolume(settings.MusicValue);
    }
    FirstInstallCheck();
}

// Three ways lead to LoadMenu: the policy was accepted before, it is accepted now, or there is no
// policy panel to show.
void MenuManager::FirstInstallCheck() {
    if (Player::ins().Policy) {
        LoadMenu();
        return;
    }
    Utilities::UI::UIManager* ui = Utilities::UI::UIManager::ins();
    if (ui && ui->data && Utilities::UI::UIPanelDataBase::FindIn(ui->data->panels, MenuNames::kPolicyPanel)) {
        // The policy screen covers the screen and calls LoadMenu once it is accepted.
        ui->ShowPanel(MenuNames::kPolicyPanel, 0, nullptr, 0.0f, false,
                      [self = Engine::Ref<MenuManager>(this)](Engine::Object* panel) {
                          UIPolicy* policy = panel ? panel->GetComponent<UIPolicy>() : nullptr;
                          if (policy == nullptr || !self) {
                              return;
                          }
                          // The policy is read first; the cover comes back when it is accepted.
                          if (Engine::Object* cover = self->loadingPanel.Get()) {
                              cover->SetActive(false);
                          }
                          policy->showLoadingCover = [self] {
                              if (Engine::Object* cover = self ? self->loadingPanel.Get() : nullptr) {
                                  cover->SetActive(true);
                              }
                          };
                          // While the policy screen is up, the menu waits for this call; the guard
                          // in LoadMenu gives a second call no effect.
                          policy->loadMenu = [self] {
                              if (MenuManager* manager = self.Get()) {
                                  manager->LoadMenu();
                              }
                          };
                      });
        return;
    }
    Engine::Logger::Debug("MenuManager: no \"UIPolicy\" panel; the menu opens without it");
    LoadMenu();
}

void MenuManager::LoadMenu() {
    // loading covers the time from the request to the panel's arrival, uiMenu the time after it.
    if (loading || uiMenu) {
        return;  // the menu loads once
    }
    loading = true;
    StartCoroutine(LoadRoutine(Engine::Ref<MenuManager>(this)));
}

Engine::Routine MenuManager::LoadRoutine(Engine::Ref<MenuManager> manager) {
    co_await Engine::WaitForEndOfFrame();
    Utilities::UI::UIManager* ui = Utilities::UI::UIManager::ins();
    if (!manager || !ui) {
        Engine::Logger::Error("MenuManager: no UI manager to show \"UIMenu\"");
        co_return;
    }
    ui->ShowPanel(MenuNames::kMenuPanel, 0, nullptr, 0.0f, false, [manager](Engine::Object* panel) {
        if (!manager || !panel) {
            return;
        }
        // Cleared before the component test, so if the panel turns out to have no UIMenu a later
        // LoadMenu can try again.
        manager->loading = false;
        UIMenu* menu = panel->GetComponent<UIMenu>();
        if (!menu) {
            Engine::Logger::Error("MenuManager: \"UIMenu\" has no UIMenu");
            return;
        }
        // The parts are bound at this point because uiMainMenu is read just below.
        menu->BindParts();
        manager->uiMenu = menu;
        if (UIMainMenu* main = menu->uiMainMenu.Get()) {
            main->Prepare();
        }
        manager->InitSDKs();
        // The cover goes last, after the main menu has been prepared, so the unprepared menu stays
        // hidden behind it.
        if (Engine::Object* cover = manager->loadingPanel.Get()) {
            cover->SetActive(false);
        }
    });
}

void MenuManager::InitSDKs() {
    // The social client logs in by itself when the menu comes up; nothing else on this desktop needs
    // a start here.
    Engine::Logger::Debug(
        "MenuManager: no cloud-save manager on this platform; the social client logs in by itself");
    Engine::Logger::Debug("MenuManager: no social-network SDK on this platform; skipped");
    StartCoroutine(GameServicesLogin(Engine::Ref<MenuManager>(this)));
    // The comparison is strict: a player exactly at kRateAboveLevel is not yet counted.
    if (Player::GetLevel() > kRateAboveLevel && !Player::ins().Rate) {
        // Rate stays false, so the prompt is still offered once a platform has one.
        Engine::Logger::Debug("MenuManager: no store rating prompt on this platform; skipped");
    }
}

// Signs in kGameServicesWaitSeconds after the menu has loaded. With LocalGameServices a click on
// the market tab may have signed in earlier, and this call then returns at once.
Engine::Routine MenuManager::GameServicesLogin(Engine::Ref<MenuManager> manager) {
    co_await Engine::WaitForSeconds(kGameServicesWaitSeconds);
    if (manager) {
        GameServices::Current().SignIn();
    }
}
