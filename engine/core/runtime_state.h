#pragma once

// Internal to wr_engine_core: the single state behind Object, SceneManager, Time, Runtime, routines and
// delayed calls. Other libraries use the public headers only.

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/async_operation.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"

namespace Engine {

struct RoutineTask {
    std::uint64_t id = 0;
    Component* owner = nullptr;
    Routine::Handle root;
    Routine::Handle leaf;  // the innermost routine being awaited; the one to resume
    RoutineWait wait;
    bool finished = false;
    bool stopped = false;
};

struct DestroyRequest {
    Ref<Object> object;
    Ref<Component> component;
    double at = 0;  // Time::Elapsed when due
};

struct DelayedCall {
    Component* owner = nullptr;
    std::weak_ptr<const void> token;
    std::string key;
    double at = 0;
    double repeat = 0;
    std::function<void()> action;
    bool cancelled = false;
};

struct Hook {
    int id = 0;
    FramePhase phase = FramePhase::Input;
    std::function<void()> call;
    bool removed = false;
};

struct AsyncLoad {
    std::string sceneName;
    std::shared_ptr<AsyncOperation> operation;
    // the scene's preparation while it runs (kept until the switch, so what it loaded stays held)
    std::function<float()> step;
    bool started = false;
};

struct RuntimeState {
    static RuntimeState& Get();
    static std::uint8_t FrameBitsOf(const Component& c) { return c.frameBits; }

    // time
    double elapsed = 0;
    double unscaledTime = 0;
    double fixedTime = 0;
    double fixedAccumulator = 0;
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    float fixedDeltaTime = 0.02f;
    bool inFixedStep = false;
    std::uint64_t frameCount = 0;
    std::chrono::steady_clock::time_point startedAt = std::chrono::steady_clock::now();
    std::chrono::steady_clock::time_point lastFrameEnd{};

    // scenes
    std::unique_ptr<Scene> activeScene = std::make_unique<Scene>("");
    std::unique_ptr<Scene> persistentScene = std::make_unique<Scene>("DontDestroyOnLoad");
    std::map<std::string, std::function<void(Scene&)>, std::less<>> builders;
    std::map<std::string, std::function<std::function<float()>()>, std::less<>> preparers;
    std::string pendingScene;
    bool hasPendingScene = false;
    std::vector<AsyncLoad> asyncLoads;
    std::vector<std::pair<int, std::function<void(const std::string&)>>> activatedListeners;
    int nextListenerId = 1;

    // per-frame component lists (entries become nullptr when a component stops asking)
    std::vector<Component*> updaters;
    std::vector<Component*> fixedUpdaters;
    std::vector<Component*> lateUpdaters;
    std::vector<Component*> pendingStart;
    bool listsDirty = false;

    // routines
    std::vector<std::unique_ptr<RoutineTask>> tasks;
    std::unordered_map<std::uint64_t, RoutineTask*> tasksById;
    std::uint64_t nextTaskId = 1;
    std::uint64_t endOfFrameTick = 0;

    // destruction, delayed calls, hooks
    std::vector<DestroyRequest> destroyRequests;
    std::vector<DelayedCall> delayedCalls;
    std::vector<Hook> hooks;
    int nextHookId = 1;
    bool quitRequested = false;

    // operations shared by the core files
    void Register(Component& component);
    void RunHooks(FramePhase phase);
    void RunDelayedCalls();
    void RunRoutines(bool endOfFrame);
    void StopRoutinesOf(Component& owner);
    // Ends a task once: it is never resumed again and its frame goes at the next sweep.
    static void EndTask(RoutineTask& task, bool finished);
    void SweepRoutines();
    void CompactLists();
    // Runs OnDisable then OnDestroy over the subtrees (children first), stops their routines and delayed
    // calls, and frees them. Safe when callbacks request more destruction (handled in the same pass).
    void DestroyNow(std::vector<Object*> objects, std::vector<Component*> components);
    void ProcessDestroyRequests();
    void CancelDelayedCalls(const Component& owner);
    void Clear();
};

}  // namespace Engine
