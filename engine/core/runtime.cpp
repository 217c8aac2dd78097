/*
 * Runs the game frame by frame over one shared state, and covers registration, hooks, destruction
 * and reset. Step walks the component lists and hooks in a fixed order. Removal during a walk is
 * deferred: entries are nulled or flagged, destruction requests are queued, and the end of Step
 * erases and frees. DestroyNow does the actual teardown for both due requests and Clear, running
 * callbacks first and releasing memory last.
 */
#include "engine/core/runtime.h"

#include <algorithm>
#include <cmath>
#include <thread>

#include "engine/core/application.h"
#include "engine/core/layer_mask.h"
#include "engine/core/logger.h"
#include "engine/core/main_thread_queue.h"
#include "engine/core/runtime_state.h"
#include "engine/core/scene_manager.h"
#include "engine/core/tween_manager.h"

namespace Engine {

RuntimeState& RuntimeState::Get() {
    // Never destroyed: at exit, statics of other files (template cache, logger) may already be gone, so
    // component destructors must not run then. The app calls Runtime::Reset at shutdown instead.
    static RuntimeState* state = new RuntimeState;
    return *state;
}

// A component enters all three lists whatever it needs; RunFrameList drops it from a list after a
// call that leaves the matching frame bit clear.
void RuntimeState::Register(Component& component) {
    updaters.push_back(&component);
    fixedUpdaters.push_back(&component);
    lateUpdaters.push_back(&component);
}

void RuntimeState::RunHooks(FramePhase phase) {
    // The count is fixed up front, so a hook added by a running hook first runs the next time its
    // phase comes round. Indexing, and copying the call before running it, keep the loop valid if
    // the vector reallocates.
    const std::size_t count = hooks.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (hooks[i].phase == phase && !hooks[i].removed) {
            auto call = hooks[i].call;  // the hook may add hooks
            call();
        }
    }
}

// Erasing shifts elements, so this must not run while one of these lists is being walked.
void RuntimeState::CompactLists() {
    auto gone = [](Component* c) { return c == nullptr || c->destroying; };
    std::erase_if(updaters, gone);
    std::erase_if(fixedUpdaters, gone);
    std::erase_if(lateUpdaters, gone);
    std::erase_if(pendingStart, gone);
    std::erase_if(hooks, [](const Hook& h) { return h.removed; });
    listsDirty = false;
}

namespace {

// Post-order (children first, last child first) walk of a subtree.
void CollectChildrenFirst(Object* object, std::vector<Object*>& out) {
    // For a root with children A and B, where A has a child C, the result is B, C, A, root.
    const auto& children = object->Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        CollectChildrenFirst(*it, out);
    }
    out.push_back(object);
}

// Calls one per-frame hook on every component of a list that is running.
template <class Call>
void RunFrameList(std::vector<Component*>& list, std::uint8_t bit, bool& dirty, Call call) {
    // Components registered by a callback wait for the next walk; indexing survives the
    // reallocation they may cause.
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = list[i];
        if (!c || c->IsDestroying() || !c->IsStarted() || !c->IsActiveAndEnabled()) {
            continue;
        }
        call(c);
        // Tested after the call, so a component gets at least one call before it can leave the
        // list. The slot is nulled, not erased, to keep the indices steady; dirty requests the
        // later CompactLists.
        if ((RuntimeState::FrameBitsOf(*c) & bit) == 0) {
            list[i] = nullptr;
            dirty = true;
        }
    }
}

}  // namespace

// Works in passes: flag everything, run OnDisable, run OnDestroy, then unlink and free. Memory
// goes last so that a callback can still reach the other dying objects.
void RuntimeState::DestroyNow(std::vector<Object*> objects, std::vector<Component*> components) {
    // Whole subtrees, children first; each object once.
    std::vector<Object*> order;
    for (Object* o : objects) {
        // The freeing flag marks an object as already claimed. Given a parent and then its child,
        // the parent's walk claims both and the child is skipped here; in the reverse order, the
        // inner check skips the child.
        if (o->freeing) {
            continue;
        }
        std::vector<Object*> subtree;
        CollectChildrenFirst(o, subtree);
        for (Object* s : subtree) {
            if (!s->freeing) {
                s->freeing = true;
                s->destroying = true;
                order.push_back(s);
            }
        }
    }
    std::vector<Component*> dying;
    for (Object* o : order) {
        for (auto it = o->components.rbegin(); it != o->components.rend(); ++it) {
            dying.push_back(it->get());
        }
    }
    for (Component* c : components) {
        // Components of dying objects were collected above, and the search keeps one requested
        // twice from getting its callbacks twice.
        if (!c->owner->freeing && std::find(dying.begin(), dying.end(), c) == dying.end()) {
            dying.push_back(c);
        }
    }
    // All flags go up before the first callback, so code run from OnDisable already sees the whole
    // set as dying.
    for (Component* c : dying) {
        c->destroying = true;
    }
    // became inactive
    for (Component* c : dying) {
        if (c->enabledCalled) {
            // Cleared before the call, so OnDisable does not repeat if the callback leads back to
            // this component.
            c->enabledCalled = false;
            c->OnDisable();
        }
        c->StopAllCoroutines();
        CancelDelayedCalls(*c);
    }
    // Left until every OnDisable has run: those callbacks still see the previous active state,
    // while OnDestroy sees the object as inactive.
    for (Object* o : order) {
        o->activeInHierarchy = false;
    }
    // destroyed
    for (Component* c : dying) {
        if (c->awoken) {
            c->OnDestroy();
        }
        // OnDestroy may start routines or delayed calls on itself; they end here too.
        c->StopAllCoroutines();
        CancelDelayedCalls(*c);
    }
    // Objects attached under a dying parent during those callbacks go with it.
    for (std::size_t i = 0; i < order.size(); ++i) {
        for (Object* child : std::vector<Object*>(order[i]->children)) {
            if (child->freeing) {
                continue;
            }
            child->freeing = true;
            child->destroying = true;
            order.push_back(child);
            for (auto it = child->components.rbegin(); it != child->components.rend(); ++it) {
                Component* c = it->get();
                c->destroying = true;
                if (c->enabledCalled) {
                    c->enabledCalled = false;
                    c->OnDisable();
                }
                if (c->awoken) {
                    c->OnDestroy();
                }
                c->StopAllCoroutines();
                CancelDelayedCalls(*c);
            }
            child->activeInHierarchy = false;
        }
    }
    // Routine frames may hold locals that refer to their owner, so they go before the components.
    SweepRoutines();
    // The lists hold plain pointers and the test reads each component's destroying flag, so this
    // has to happen before anything is freed.
    CompactLists();

    // Unhook the subtree roots, then free.
    for (Object* o : order) {
        Object* parent = o->parent;
        // Only the top of a dying subtree is unlinked; links between two objects that are both
        // being freed need no upkeep.
        if (parent && parent->freeing) {
            continue;
        }
        if (parent) {
            auto& siblings = parent->children;
            siblings.erase(std::remove(siblings.begin(), siblings.end(), o), siblings.end());
        } else {
            o->scene->RemoveRoot(o);
        }
    }
    for (Component* c : components) {
        // Such a component is freed together with its object below.
        if (c->owner->freeing) {
            continue;
        }
        auto& list = c->owner->components;
        std::erase_if(list, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
    }
    // A scene owns its objects in one flat list, so a single pass over the flags frees subtrees of
    // any depth.
    for (Scene* scene : {activeScene.get(), persistentScene.get()}) {
        std::erase_if(scene->objects, [](const std::unique_ptr<Object>& o) { return o->freeing; });
    }
}

void RuntimeState::ProcessDestroyRequests() {
    constexpr double kEpsilon = 1e-6;
    // OnDestroy may ask for more destruction; handle it in the same frame, within reason.
    for (int pass = 0; pass < 8 && !destroyRequests.empty(); ++pass) {
        std::vector<Object*> objects;
        std::vector<Component*> components;
        std::vector<DestroyRequest> later;
        for (auto& request : destroyRequests) {
            // The tolerance absorbs rounding in the summed time: a request for 2.0 is already due
            // at 1.9999995. A due request whose target no longer exists matches neither branch
            // below and is dropped.
            if (request.at > elapsed + kEpsilon) {
                later.push_back(std::move(request));
            } else if (Object* o = request.object.Get()) {
                objects.push_back(o);
            } else if (Component* c = request.component.Get()) {
                components.push_back(c);
            }
        }
        // Stored before DestroyNow runs, because its callbacks may append requests; the next pass
        // picks those up.
        destroyRequests = std::move(later);
        if (objects.empty() && components.empty()) {
            break;
        }
        DestroyNow(std::move(objects), std::move(components));
    }
}

void RuntimeState::Clear() {
    // Everything goes through the normal destruction so OnDisable/OnDestroy run.
    for (int pass = 0; pass < 4; ++pass) {
        std::vector<Object*> roots = activeScene->roots;
        roots.insert(roots.end(), persistentScene->roots.begin(), persistentScene->roots.end());
        if (roots.empty()) {
            break;
        }
        // Persistent roots were appended last, so reversing puts them first: active A, B and
        // persistent P are destroyed as P, B, A.
        std::reverse(roots.begin(), roots.end());
        DestroyNow(std::move(roots), {});
    }
    for (auto& task : tasks) {
        task->stopped = true;
    }
    SweepRoutines();
    // The id counters for routines, hooks and listeners keep running across a reset, so an old id
    // does not match something registered later.
    activeScene = std::make_unique<Scene>("");
    persistentScene = std::make_unique<Scene>("DontDestroyOnLoad");
    builders.clear();
    pendingScene.clear();
    hasPendingScene = false;
    asyncLoads.clear();
    activatedListeners.clear();
    updaters.clear();
    fixedUpdaters.clear();
    lateUpdaters.clear();
    pendingStart.clear();
    destroyRequests.clear();
    delayedCalls.clear();
    hooks.clear();
    quitRequested = false;
    elapsed = unscaledTime = fixedTime = fixedAccumulator = 0;
    deltaTime = unscaledDeltaTime = 0;
    timeScale = 1;
    fixedDeltaTime = 0.02f;
    inFixedStep = false;
    frameCount = 0;
    endOfFrameTick = 0;
    startedAt = std::chrono::steady_clock::now();
}

void Runtime::Step(float deltaSeconds) {
    auto& s = RuntimeState::Get();
    constexpr double kEpsilon = 1e-7;

    // 1. time
    const float dt = std::isfinite(deltaSeconds) ? std::clamp(deltaSeconds, 0.0f, kMaximumDeltaTime) : 0.0f;
    ++s.frameCount;
    s.unscaledDeltaTime = dt;
    s.deltaTime = dt * s.timeScale;
    s.unscaledTime += dt;
    s.elapsed += s.deltaTime;

    // 2-3. work handed back by other threads, input
    MainThreadQueue::Main().Drain();
    s.RunHooks(FramePhase::Input);

    // 4. fixed steps with bounded catch-up
    s.fixedAccumulator += s.deltaTime;
    int steps = 0;
    const float frameDelta = s.deltaTime;
    // The epsilon lets a step run when rounding leaves the accumulator a hair short. With 0.05 s
    // accumulated and steps of 0.02, two steps run and about 0.01 carries over to the next frame.
    while (s.fixedAccumulator + kEpsilon >= s.fixedDeltaTime && steps < kMaxFixedSteps) {
        s.inFixedStep = true;
        // During a fixed step deltaTime holds the step length; the frame's own value is restored
        // before the phases that follow.
        s.deltaTime = s.fixedDeltaTime;
        s.fixedTime += s.fixedDeltaTime;
        RunFrameList(s.fixedUpdaters, Component::kFixedUpdate, s.listsDirty,
                     [](Component* c) { c->FixedUpdate(); });
        s.RunHooks(FramePhase::Physics);
        s.inFixedStep = false;
        s.deltaTime = frameDelta;
        s.fixedAccumulator -= s.fixedDeltaTime;
        ++steps;
    }
    // With 0.3333 s accumulated and steps of 0.02, five steps use 0.1, and fmod cuts the remaining
    // 0.2333 to about 0.0133.
    if (steps == kMaxFixedSteps && s.fixedAccumulator >= s.fixedDeltaTime) {
        // Too far behind: drop the backlog rather than spiral.
        s.fixedAccumulator = std::fmod(s.fixedAccumulator, static_cast<double>(s.fixedDeltaTime));
    }

    // 5. Start, for components awake and enabled; ones added from here on start next frame
    {
        std::vector<Component*> waiting;
        std::vector<Component*> current;
        // Swapped out first, so components queued by a Start call land in the emptied list and
        // cannot disturb this loop.
        current.swap(s.pendingStart);
        for (Component* c : current) {
            if (c->destroying || c->started) {
                continue;
            }
            if (c->IsActiveAndEnabled()) {
                c->started = true;
                c->Start();
            } else {
                waiting.push_back(c);
            }
        }
        // Components that were still inactive stay ahead of those queued during this phase.
        waiting.insert(waiting.end(), s.pendingStart.begin(), s.pendingStart.end());
        s.pendingStart.swap(waiting);
    }

    // 6-10.
    RunFrameList(s.updaters, Component::kUpdate, s.listsDirty, [](Component* c) { c->Update(); });
    s.RunDelayedCalls();
    s.RunRoutines(false);
    Tweens::Default().Update(s.deltaTime, s.unscaledDeltaTime);
    s.RunHooks(FramePhase::Tweens);
    RunFrameList(s.lateUpdaters, Component::kLateUpdate, s.listsDirty, [](Component* c) { c->LateUpdate(); });
    s.RunHooks(FramePhase::Render);

    // 11. end of frame
    s.RunRoutines(true);
    s.RunHooks(FramePhase::EndOfFrame);

    // 12. structural changes
    s.ProcessDestroyRequests();
    s.SweepRoutines();
    if (s.listsDirty) {
        s.CompactLists();
    }
    SceneManager::ApplyPending();
}

int Runtime::AddHook(FramePhase phase, std::function<void()> hook) {
    auto& s = RuntimeState::Get();
    const int id = s.nextHookId++;
    s.hooks.push_back({id, phase, std::move(hook), false});
    return id;
}

void Runtime::RemoveHook(int id) {
    auto& s = RuntimeState::Get();
    for (auto& hook : s.hooks) {
        if (hook.id == id) {
            // Only marked, since a hook may remove itself or another while RunHooks is looping.
            // The mark stops further calls at once, and CompactLists erases the entry later.
            hook.removed = true;
            s.listsDirty = true;
        }
    }
}

void Runtime::WaitForTargetFrame() {
    auto& s = RuntimeState::Get();
    const int fps = Application::TargetFrameRate();
    const auto now = std::chrono::steady_clock::now();
    if (fps <= 0) {
        s.lastFrameEnd = now;
        return;
    }
    const auto period = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(1.0 / fps));
    const auto target = s.lastFrameEnd + period;
    if (now < target) {
        std::this_thread::sleep_until(target);
        // Stores the planned time, not the wake-up time, so oversleeping does not add up. At 50
        // fps targets stay 20 ms apart even if one sleep ends 1 ms late.
        s.lastFrameEnd = target;
    } else {
        // A late frame restarts the schedule from now, so lost time is not made up with shortened
        // frames.
        s.lastFrameEnd = now;
    }
}

bool Runtime::QuitRequested() {
    return RuntimeState::Get().quitRequested;
}

void Runtime::Reset() {
    Tweens::Default().KillAll(false);
    RuntimeState::Get().Clear();
    Application::Reset();
    LayerMask::ResetNames();
}

}  // namespace Engine
