/*
 * Drives coroutines as tasks that the frame loop polls. An awaited condition is stored in the
 * task's wait, and RunRoutines checks it and resumes the leaf, the innermost coroutine of that
 * task. Awaiting a nested routine moves the leaf down, and its end moves it back up. Ending a task
 * only sets a flag through EndTask; SweepRoutines frees the frames later.
 */
#include "engine/core/routine.h"

#include <exception>
#include <string>

#include "engine/core/logger.h"
#include "engine/core/object.h"
#include "engine/core/runtime_state.h"

namespace Engine {

void RuntimeState::EndTask(RoutineTask& task, bool finished) {
    // The count drops only on the first ending, so a second call for the same task is harmless to
    // it.
    if (!task.stopped && !task.finished && task.owner) {
        --task.owner->routineCount;
    }
    if (finished) {
        task.finished = true;
    } else {
        task.stopped = true;
    }
}

bool RoutineHandle::IsRunning() const {
    auto& state = RuntimeState::Get();
    // Looks up by id instead of holding a pointer, so a handle to a swept task simply reads as not
    // running.
    const auto it = state.tasksById.find(id);
    return it != state.tasksById.end() && !it->second->stopped && !it->second->finished;
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle) {
            handle.destroy();
        }
        // Leaves the source empty, so its destructor does not destroy the frame a second time.
        handle = std::exchange(other.handle, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle) {
        handle.destroy();
    }
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle finished) noexcept {
    promise_type& promise = finished.promise();
    RoutineTask* task = promise.task;
    if (promise.continuation) {
        // The task was stopped while the child ran, so the parent must not continue; control goes
        // back to whoever resumed the leaf.
        if (task && task->stopped) {
            return std::noop_coroutine();
        }
        if (task) {
            task->leaf = Handle::from_address(promise.continuation.address());
        }
        return promise.continuation;
    }
    if (task) {
        RuntimeState::EndTask(*task, true);
    }
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::NestedAwaiter::await_suspend(Handle parent) noexcept {
    RoutineTask* task = parent.promise().task;
    // The child shares the parent's task, so waits made inside it hold up the whole chain.
    child.promise().task = task;
    child.promise().continuation = parent;
    if (task) {
        task->leaf = child;
    }
    return child;
}

void Routine::promise_type::unhandled_exception() {
    std::string what = "unknown error";
    try {
        // Rethrown only to reach the exception's type and message.
        throw;
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    const std::string owner = task && task->owner ? task->owner->Owner().name : std::string("?");
    Logger::Error("Routine on '" + owner + "' ended by an error: " + what);
    if (task) {
        // Marks the task stopped, so when a nested routine fails, its final awaiter does not
        // resume the parent.
        RuntimeState::EndTask(*task, false);
    }
}

namespace detail {

void SetWait(Routine::Handle waiting, RoutineWait wait) {
    if (RoutineTask* task = waiting.promise().task) {
        task->wait = std::move(wait);
    }
}

RoutineWait MakeWait(RoutineWait::Kind kind, double seconds) {
    const auto& state = RuntimeState::Get();
    RoutineWait wait;
    wait.kind = kind;
    // Frame and tick record when the wait began, so it cannot be met in the same pass. At elapsed
    // 3.0, a wait of 0.5 seconds is due at 3.5.
    wait.frame = state.frameCount;
    wait.endOfFrameTick = state.endOfFrameTick;
    if (kind == RoutineWait::Kind::Seconds) {
        wait.until = state.elapsed + seconds;
    } else if (kind == RoutineWait::Kind::SecondsRealtime) {
        wait.until = state.unscaledTime + seconds;
    }
    return wait;
}

}  // namespace detail

void RuntimeState::StopRoutinesOf(Component& owner) {
    for (auto& task : tasks) {
        if (task->owner == &owner && !task->stopped && !task->finished) {
            // Only flags the task; erasing here could disturb a RunRoutines loop that is under
            // way.
            RuntimeState::EndTask(*task, false);
        }
    }
}

void RuntimeState::RunRoutines(bool endOfFrame) {
    constexpr double kEpsilon = 1e-6;
    if (endOfFrame) {
        ++endOfFrameTick;
    }
    // Fixed up front, so tasks appended during the pass wait for a later one.
    const std::size_t count = tasks.size();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineTask* t = tasks[i].get();
        if (t->stopped || t->finished) {
            continue;
        }
        const RoutineWait& w = t->wait;
        bool ready = false;
        if (endOfFrame) {
            // The tick rose before the loop, so a wait begun during this pass has an equal tick
            // and is left for the next.
            ready = w.kind == RoutineWait::Kind::EndOfFrame && w.endOfFrameTick < endOfFrameTick;
        } else if (w.kind != RoutineWait::Kind::EndOfFrame && frameCount > w.frame) {
            switch (w.kind) {
                case RoutineWait::Kind::Seconds:
                    // The margin absorbs rounding in summed frame times: 3.4999995 already
                    // satisfies 3.5.
                    ready = elapsed + kEpsilon >= w.until;
                    break;
                case RoutineWait::Kind::SecondsRealtime:
                    ready = unscaledTime + kEpsilon >= w.until;
                    break;
                case RoutineWait::Kind::Predicate:
                    // An empty predicate counts as met.
                    ready = !w.ready || w.ready();
                    break;
                default:
                    ready = true;
                    break;
            }
        }
        if (ready) {
            // An awaitable that records nothing (e.g. std::suspend_always) then means "next frame".
            t->wait = RoutineWait{};
            t->wait.frame = frameCount;
            t->wait.endOfFrameTick = endOfFrameTick;
            t->leaf.resume();
        }
    }
}

void RuntimeState::SweepRoutines() {
    // Must not run from inside a routine, since a coroutine may only be destroyed while suspended.
    std::erase_if(tasks, [&](std::unique_ptr<RoutineTask>& t) {
        if (!t->stopped && !t->finished) {
            return false;
        }
        tasksById.erase(t->id);
        if (t->root) {
            // Destroying the root frame also destroys the Routine objects it holds, and with them
            // their own frames.
            t->root.destroy();
        }
        return true;
    });
}

}  // namespace Engine
