/*
 * Keeps scenes as named builder functions and turns requests for a change of scene into switches
 * made later, at one point. LoadScene only records a name and LoadSceneAsync only queues a load;
 * ApplyPending carries both out, and both end in SwitchTo, which tears down the old scene, builds
 * the new one and calls the listeners. A queued load first goes through Prepare, a slice per call,
 * until it is ready to activate. Apart from the preparation budget, the state lives in
 * RuntimeState, and nothing here locks it.
 */
#include "engine/core/scene_manager.h"

#include <algorithm>
#include <chrono>

#include "engine/core/logger.h"
#include "engine/core/runtime_state.h"

namespace Engine {

namespace {
// Below this value a load is still preparing; at it, ApplyPending looks at allowSceneActivation
// instead. Progress becomes 1 only after the switch.
constexpr float kHeldProgress = 0.9f;
// Preparation work per frame, so a window keeps drawing (and its loading bar moving) during a load.
std::chrono::duration<double> preparationBudget{0.008};

// Advances a load's preparation by at least one piece and up to the frame's budget; its fraction done.
float Prepare(AsyncLoad& load) {
    auto& s = RuntimeState::Get();
    // The preparer is looked up on the load's first turn, not when the load was requested, so one
    // registered in between still counts.
    if (!load.started) {
        load.started = true;
        const auto preparer = s.preparers.find(load.sceneName);
        if (preparer != s.preparers.end() && preparer->second) {
            load.step = preparer->second();
        }
    }
    if (!load.step) {
        return 1.0f;
    }
    const auto start = std::chrono::steady_clock::now();
    float done = 0.0f;
    // The budget is tested after the call, so one piece runs per frame even with a budget of 0. A
    // piece is not interrupted: one of 20 ms overruns a budget of 8 ms.
    do {
        done = load.step();
    } while (done < 1.0f && std::chrono::steady_clock::now() - start < preparationBudget);
    return done;
}
}  // namespace

void SceneManager::RegisterScene(std::string name, Builder builder) {
    RuntimeState::Get().builders[std::move(name)] = std::move(builder);
}

void SceneManager::SetPreparationBudget(double seconds) {
    preparationBudget = std::chrono::duration<double>(std::max(0.0, seconds));
}

void SceneManager::RegisterPreparer(std::string name, Preparer preparer) {
    RuntimeState::Get().preparers[std::move(name)] = std::move(preparer);
}

bool SceneManager::HasScene(std::string_view name) {
    const auto& builders = RuntimeState::Get().builders;
    return builders.find(name) != builders.end();
}

std::vector<std::string> SceneManager::SceneNames() {
    std::vector<std::string> names;
    for (const auto& entry : RuntimeState::Get().builders) {
        names.push_back(entry.first);
    }
    std::sort(names.begin(), names.end());
    return names;
}

bool SceneManager::LoadScene(std::string_view name) {
    // An unknown name returns before the request is touched, so an earlier valid request still
    // stands.
    if (!HasScene(name)) {
        Logger::Error("Scene '" + std::string(name) + "' is not registered; staying in '" +
                      ActiveSceneName() + "'");
        return false;
    }
    auto& s = RuntimeState::Get();
    s.pendingScene = std::string(name);
    s.hasPendingScene = true;
    return true;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    if (!HasScene(name)) {
        Logger::Error("Scene '" + std::string(name) + "' is not registered; background load not started");
        return nullptr;
    }
    auto operation = std::make_shared<AsyncOperation>();
    AsyncLoad load;
    load.sceneName = std::string(name);
    // The queue and the caller share the operation, so dropping the returned pointer does not
    // cancel the load.
    load.operation = operation;
    RuntimeState::Get().asyncLoads.push_back(std::move(load));
    return operation;
}

std::string SceneManager::ActiveSceneName() {
    return RuntimeState::Get().activeScene->Name();
}

Scene& SceneManager::ActiveScene() {
    return *RuntimeState::Get().activeScene;
}

Scene& SceneManager::PersistentScene() {
    return *RuntimeState::Get().persistentScene;
}

void SceneManager::DontDestroyOnLoad(Object& object) {
    Object* root = &object;
    // The move edits the scenes' root lists, so it starts at the top: passing a grandchild takes
    // its grandparent along.
    while (root->Parent()) {
        root = root->Parent();
    }
    Scene& persistent = PersistentScene();
    if (root->scene == &persistent) {
        return;
    }
    root->scene->RemoveRoot(root);
    root->MoveToScene(persistent);
    persistent.AddRoot(root);
}

Object* SceneManager::FindObject(std::string_view name, bool includeInactive) {
    for (Scene* scene : LoadedScenes()) {
        for (const auto& o : scene->objects) {
            if (o->name == name && !o->IsDestroying() && (includeInactive || o->ActiveInHierarchy())) {
                return o.get();
            }
        }
    }
    return nullptr;
}

std::vector<Scene*> SceneManager::LoadedScenes() {
    auto& s = RuntimeState::Get();
    return {s.activeScene.get(), s.persistentScene.get()};
}

int SceneManager::AddActivatedListener(ActivatedListener listener) {
    auto& s = RuntimeState::Get();
    s.activatedListeners.emplace_back(s.nextListenerId, std::move(listener));
    return s.nextListenerId++;
}

void SceneManager::RemoveActivatedListener(int id) {
    std::erase_if(RuntimeState::Get().activatedListeners,
                  [id](const auto& entry) { return entry.first == id; });
}

void SceneManager::SwitchTo(const std::string& name) {
    auto& s = RuntimeState::Get();
    const auto builder = s.builders.find(name);
    if (builder == s.builders.end()) {
        Logger::Error("Scene '" + name + "' is no longer registered; switch dropped");
        return;
    }
    // The new scene is active before the old one goes, so objects made in OnDestroy land in it.
    std::unique_ptr<Scene> old = std::move(s.activeScene);
    s.activeScene = std::make_unique<Scene>(name);
    std::vector<Object*> roots = old->roots;
    // Roots A, B, C are handed over for destruction as C, B, A.
    std::reverse(roots.begin(), roots.end());
    // DestroyNow frees from the loaded scenes; keep the old one reachable while it runs.
    std::swap(s.activeScene, old);
    s.DestroyNow(std::move(roots), {});
    std::swap(s.activeScene, old);
    if (!old->objects.empty()) {
        // Created inside OnDestroy of the old scene: they belong to the new one now.
        for (Object* root : std::vector<Object*>(old->roots)) {
            // The loop walks a copy because this call edits old->roots.
            old->RemoveRoot(root);
            root->MoveToScene(*s.activeScene);
            s.activeScene->AddRoot(root);
        }
    }
    auto build = builder->second;  // the builder may register scenes
    build(*s.activeScene);
    // A copy, since a listener may add or remove listeners. One added during this pass first hears
    // the next switch; one removed during it may still be called this time.
    auto listeners = s.activatedListeners;
    for (auto& [id, listener] : listeners) {
        listener(name);
    }
}

void SceneManager::ApplyPending() {
    auto& s = RuntimeState::Get();
    if (s.hasPendingScene) {
        // Cleared before the switch, so that a LoadScene call made by the builder or a listener
        // raises it again for the next ApplyPending.
        s.hasPendingScene = false;
        SwitchTo(s.pendingScene);
    }
    // One background load at a time, in request order.
    if (!s.asyncLoads.empty()) {
        AsyncOperation& op = *s.asyncLoads.front().operation;
        if (op.progress < kHeldProgress) {
            // Half done shows as 0.45. A fraction of 0.999 is capped at 0.99 and shows as 0.891,
            // so an unfinished load stays below the held value. A load that becomes ready here
            // activates in a later call at the earliest.
            const float done = Prepare(s.asyncLoads.front());
            // Exactly 0.9 once ready: a held-back load waits there.
            op.progress = done >= 1.0f ? kHeldProgress : kHeldProgress * std::clamp(done, 0.0f, 0.99f);
        } else if (op.allowSceneActivation) {
            // The local entry keeps the operation alive, so op stays valid after the erase. The
            // entry leaves the queue before SwitchTo because a builder may queue further loads.
            AsyncLoad load = std::move(s.asyncLoads.front());
            s.asyncLoads.erase(s.asyncLoads.begin());
            SwitchTo(load.sceneName);
            load.step = nullptr;  // what the preparation held is built into the scene now
            op.progress = 1.0f;
            op.isDone = true;
            // Progress and isDone are already final when callbacks run. Taking the list out first
            // lets a callback add to op.completed without disturbing this loop.
            auto callbacks = std::move(op.completed);
            for (auto& callback : callbacks) {
                callback();
            }
        }
    }
}

}  // namespace Engine
