/*
 * Loads a step's own screen from a prefab and reports presses on it through OnClick. Loading is
 * asynchronous, so the step may have ended, or the module may be gone, by the time the instance
 * arrives. The counter showing and the token alive let the callback detect both cases and destroy
 * the late instance. Hiding raises the counter, clears the action and destroys the screen that has
 * arrived.
 */
#include "framework/tutorial/tutorial_module_screen.h"

#include "engine/assets/prefabs.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/ui_fields.h"
#include "framework/tutorial/tutorial_manager.h"

namespace Utilities::Tutorial {

void TutorialModuleScreen::Deserialize(const nlohmann::json& fields, std::string_view where) {
    TutorialModuleBase::Deserialize(fields, where);
    Engine::UI::Fields::Read(fields, where, "screenPrefab", screenPrefab);
}

void TutorialModuleScreen::Show(bool status, bool targetHighlight, int sortingOrder) {
    TutorialManager* manager = TutorialManager::ins();
    if (status) {
        // Show and hide both raise the counter, so a load is kept only if neither has happened
        // since. A show takes ticket 1, a hide makes the counter 2, and the load that then
        // finishes with 1 is dropped.
        const int ticket = ++showing;
        Engine::Object* parent = canvas ? &canvas->Owner() : nullptr;
        const int order = manager ? manager->screenOrder : 101;
        Engine::Prefabs::InstantiateAsync(
            screenPrefab, parent,
            [this, life = std::weak_ptr<int>(alive), ticket, order](Engine::Object* instance) {
                if (instance == nullptr) {
                    return;
                }
                // Tested before showing is read, because this no longer points at a live module
                // once the token has expired.
                if (life.expired()) {
                    Engine::Destroy(instance);
                    return;
                }
                if (ticket != showing) {
                    Engine::Destroy(instance);
                    return;
                }
                screen = instance;
                auto* group = instance->GetComponent<Engine::UI::CanvasGroup>();
                if (group == nullptr) {
                    group = &instance->AddComponent<Engine::UI::CanvasGroup>();
                }
                group->alpha = 0.0f;
                auto* own = instance->GetComponent<Engine::UI::Canvas>();
                if (own == nullptr) {
                    own = &instance->AddComponent<Engine::UI::Canvas>();
                }
                own->overrideSorting = true;
                own->sortingOrder = order;
                if (instance->GetComponent<Engine::UI::GraphicRaycaster>() == nullptr) {
                    instance->AddComponent<Engine::UI::GraphicRaycaster>();
                }
                auto* button = instance->GetComponent<Engine::UI::Button>();
                if (button == nullptr) {
                    button = &instance->AddComponent<Engine::UI::Button>();
                }
                // OnClick is looked up at the press, not copied now, so an action given by
                // SetAction after Show still runs.
                button->onClick.AddListener([this, life] {
                    if (!life.expired() && OnClick) {
                        OnClick();
                    }
                });
                instance->SetActive(true);
                PlayAnimations(*instance);
            });
    } else {
        ++showing;
        OnClick = nullptr;
        if (screen) {
            Engine::Destroy(screen.Get());
        }
        screen = {};
    }
    TutorialModuleBase::Show(status, targetHighlight, sortingOrder);
}

}  // namespace Utilities::Tutorial
