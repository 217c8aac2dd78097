/*
 * Opens the race's panels through the UI manager and hands each screen its data. Every Show call
 * goes through ShowAndPrepare, which looks up the screen component in the manager's callback and
 * prepares it there. A missing manager or component is logged and the call ends without effect.
 */
#include "gameplay/screens/race_panels_adapter.h"

#include <functional>
#include <string>

#include "engine/core/logger.h"
#include "engine/ui/event_system.h"
#include "framework/ui/ui_manager.h"
#include "gameplay/screens/ui_end_game.h"
#include "gameplay/screens/ui_game.h"
#include "gameplay/screens/ui_start_game.h"

namespace {

template <class T>
void ShowAndPrepare(const char* name, std::function<void(T&)> prepare) {
    auto* manager = Utilities::UI::UIManager::ins();
    if (!manager) {
        Engine::Logger::Error(std::string("Race panels: no UI manager to show \"") + name + "\"");
        return;
    }
    // The callback keeps name as a bare pointer, so it must point to text that outlives the call,
    // such as a constant.
    manager->ShowPanel(name, 0, nullptr, 0.0f, false, [name, prepare](Engine::Object* panel) {
        T* screen = panel ? panel->GetComponent<T>() : nullptr;
        if (!screen) {
            Engine::Logger::Error(std::string("Race panels: \"") + name + "\" has no screen component");
            return;
        }
        prepare(*screen);
    });
}

}  // namespace

void RacePanelsAdapter::ShowStartGame(const LevelRequest& request) {
    // The request is captured by value, so the callback does not depend on the caller's object
    // still existing.
    ShowAndPrepare<UIStartGame>(UIStartGame::kPanelName, [request](UIStartGame& s) { s.Prepare(request); });
}

void RacePanelsAdapter::ShowGame() {
    ShowAndPrepare<UIGame>(UIGame::kPanelName, [](UIGame& s) { s.Prepare(); });
}

void RacePanelsAdapter::ShowEndGame(const GameStats& stats) {
    ShowAndPrepare<UIEndGame>(UIEndGame::kPanelName, [stats](UIEndGame& s) { s.Prepare(stats); });
}

void RacePanelsAdapter::SetEventSystemEnabled(bool enabled) {
    if (Engine::UI::EventSystem* current = Engine::UI::EventSystem::Current()) {
        // The last system seen is remembered, so when Current() gives none, a later call can still
        // switch that one back on.
        eventSystem = current;
    }
    if (Engine::UI::EventSystem* system = eventSystem.Get()) {
        system->SetEnabled(enabled);
    }
}
