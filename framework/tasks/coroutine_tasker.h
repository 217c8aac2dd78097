#pragma once

#include <list>
#include <string>

#include "engine/core/routine.h"
#include "framework/core/singleton.h"
#include "framework/tasks/coroutine_task.h"

namespace Utilities {

// A queue of named routines run strictly one after another on the global runner, lowest priority
// number first (the earliest added among equals). The running task stays in the list until it ends.
class CoroutineTasker : public Singleton<CoroutineTasker> {
public:
    // queued tasks in the order they were added
    std::list<CoroutineTask> tasks;

    void Add(Engine::Routine routine, std::string name, int priority);

    void OnEnable() override;

    // The completion line: the name without "(Clone)", the time rounded to 2 decimals, the task count.
    static std::string CompletionText(const std::string& name, double seconds, std::size_t taskCount);

private:
    Engine::Routine ProcessCoroutines();
};

}  // namespace Utilities
