#include "engine/core/scene_manager.h"

#include <algorithm>

#include "engine/core/logger.h"
#include "engine/core/runtime_state.h"

namespace Engine {

namespace {
constexpr float kAsyncStep = 0.225f;  // 0.9 in four frames, so a loading bar visibly moves
constexpr float kHeldProgress = 0.9f;
}  // namespace

void SceneManager::RegisterScene(std::string name, Builder builder) {
    RuntimeState::Get().builders[std::move(name)] = std::move(builder);
}

bool SceneManager::HasScene(std::string_view name) {
    const auto& builders = RuntimeState::Get().builders;
    return builders.find(name) != builders.end();
}

bool SceneManager::LoadScene(std::string_view name) {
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
    RuntimeState::Get().asyncLoads.push_back({std::string(name), operation});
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
    std::reverse(roots.begin(), roots.end());
    // DestroyNow frees from the loaded scenes; keep the old one reachable while it runs.
    std::swap(s.activeScene, old);
    s.DestroyNow(std::move(roots), {});
    std::swap(s.activeScene, old);
    if (!old->objects.empty()) {
        // Created inside OnDestroy of the old scene: they belong to the new one now.
        for (Object* root : std::vector<Object*>(old->roots)) {
            old->RemoveRoot(root);
            root->MoveToScene(*s.activeScene);
            s.activeScene->AddRoot(root);
        }
    }
    auto build = builder->second;  // the builder may register scenes
    build(*s.activeScene);
    auto listeners = s.activatedListeners;
    for (auto& [id, listener] : listeners) {
        listener(name);
    }
}

void SceneManager::ApplyPending() {
    auto& s = RuntimeState::Get();
    if (s.hasPendingScene) {
        s.hasPendingScene = false;
        SwitchTo(s.pendingScene);
    }
    // One background load at a time, in request order.
    if (!s.asyncLoads.empty()) {
        AsyncLoad load = s.asyncLoads.front();
        AsyncOperation& op = *load.operation;
        if (op.progress < kHeldProgress) {
            // Counted in steps, not summed, so the held value is exactly 0.9.
            ++op.loadFrames;
            op.progress = std::min(kHeldProgress, static_cast<float>(op.loadFrames) * kAsyncStep);
        } else if (op.allowSceneActivation) {
            s.asyncLoads.erase(s.asyncLoads.begin());
            SwitchTo(load.sceneName);
            op.progress = 1.0f;
            op.isDone = true;
            auto callbacks = std::move(op.completed);
            for (auto& callback : callbacks) {
                callback();
            }
        }
    }
}

}  // namespace Engine
