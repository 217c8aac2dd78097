/*
 * Keeps the program's run state in one static struct and passes quit and pause changes on. Quit
 * calls its listeners first and then the awake components, while a pause change goes to the
 * components alone. Both work on collected copies, so callbacks may change the listeners or the
 * object tree.
 */
#include "engine/core/application.h"

#include <utility>
#include <vector>

#include "engine/core/runtime_state.h"
#include "engine/core/scene_manager.h"

namespace Engine {

namespace {
struct ApplicationState {
    bool quitting = false;
    bool paused = false;
    int targetFrameRate = -1;
    std::filesystem::path persistentDataPath;
    std::vector<std::pair<int, std::function<void()>>> quitListeners;
    int nextId = 1;
};

ApplicationState& State() {
    static ApplicationState state;
    return state;
}

// Every awake component of the loaded scenes, collected first so callbacks may change the tree.
std::vector<Ref<Component>> AwakeComponents() {
    std::vector<Ref<Component>> out;
    for (Scene* scene : SceneManager::LoadedScenes()) {
        for (Object* o : scene->AllObjects()) {
            for (const auto& c : o->Components()) {
                if (c->IsAwake() && !c->IsDestroying()) {
                    out.emplace_back(c.get());
                }
            }
        }
    }
    return out;
}
}  // namespace

void Application::Quit() {
    auto& s = State();
    if (s.quitting) {
        return;
    }
    // Set before any callback, so a listener that calls Quit again returns at the check above
    // instead of recursing.
    s.quitting = true;
    RuntimeState::Get().quitRequested = true;
    // A listener removed by an earlier one during this loop is still called, as the copy keeps it.
    auto listeners = s.quitListeners;
    for (auto& [id, listener] : listeners) {
        listener();
    }
    for (auto& ref : AwakeComponents()) {
        // An earlier callback may have destroyed this component, so each reference is checked just
        // before use.
        if (Component* c = ref.Get()) {
            c->OnApplicationQuit();
        }
    }
}

bool Application::IsQuitting() {
    return State().quitting;
}

int Application::AddQuitListener(std::function<void()> listener) {
    auto& s = State();
    s.quitListeners.emplace_back(s.nextId, std::move(listener));
    return s.nextId++;
}

void Application::RemoveQuitListener(int id) {
    std::erase_if(State().quitListeners, [id](const auto& entry) { return entry.first == id; });
}

void Application::SetPaused(bool paused) {
    auto& s = State();
    if (s.paused == paused) {
        return;
    }
    s.paused = paused;
    for (auto& ref : AwakeComponents()) {
        if (Component* c = ref.Get()) {
            c->OnApplicationPause(paused);
        }
    }
}

bool Application::IsPaused() {
    return State().paused;
}

int Application::TargetFrameRate() {
    return State().targetFrameRate;
}

void Application::SetTargetFrameRate(int fps) {
    // Zero and below all become -1, the default: -5 stores -1, 60 stores 60.
    State().targetFrameRate = fps <= 0 ? -1 : fps;
}

const std::filesystem::path& Application::PersistentDataPath() {
    return State().persistentDataPath;
}

void Application::SetPersistentDataPath(std::filesystem::path path) {
    State().persistentDataPath = std::move(path);
}

// Runs no callbacks and keeps the data path. nextId also carries on, so an id from before the
// reset cannot remove a later listener.
void Application::Reset() {
    auto& s = State();
    s.quitting = false;
    s.paused = false;
    s.targetFrameRate = -1;
    s.quitListeners.clear();
}

}  // namespace Engine
