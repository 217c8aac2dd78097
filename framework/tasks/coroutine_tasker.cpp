#include "framework/tasks/coroutine_tasker.h"

#include <cmath>
#include <cstdio>

#include "engine/core/time.h"
#include "framework/core/log.h"
#include "framework/tasks/coroutiner.h"

namespace Utilities {

namespace {
// The shortest text of a number already rounded to 2 decimals: 1.5, 2, 0.25.
std::string ShortDecimal(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof(buffer), "%.2f", value);
    std::string text = buffer;
    while (!text.empty() && text.back() == '0') {
        text.pop_back();
    }
    if (!text.empty() && text.back() == '.') {
        text.pop_back();
    }
    return text == "-0" ? "0" : text;
}
}  // namespace

void CoroutineTasker::Add(Engine::Routine routine, std::string name, int priority) {
    CoroutineTask task;
    task.name = std::move(name);
    task.coroutine = std::move(routine);
    task.priority = priority;
    tasks.push_back(std::move(task));
}

void CoroutineTasker::OnEnable() {
    StartCoroutine(ProcessCoroutines());
}

std::string CoroutineTasker::CompletionText(const std::string& name, double seconds, std::size_t taskCount) {
    std::string shown = name;
    static constexpr std::string_view kClone = "(Clone)";
    for (auto at = shown.find(kClone); at != std::string::npos; at = shown.find(kClone, at)) {
        shown.erase(at, kClone.size());
    }
    // Halves go to the even neighbour, as the usual rounding to decimals does.
    const double rounded = std::nearbyint(seconds * 100.0) / 100.0;
    return shown + " - Completed at (" + ShortDecimal(rounded) +
           ". sn) - Task Count:" + std::to_string(taskCount);
}

Engine::Routine CoroutineTasker::ProcessCoroutines() {
    while (true) {
        if (tasks.empty()) {
            co_await Engine::NextFrame();
            continue;
        }
        auto next = tasks.begin();
        for (auto it = tasks.begin(); it != tasks.end(); ++it) {
            if (it->priority < next->priority) {
                next = it;
            }
        }
        // A task left running by an earlier loop (the tasker was deactivated) is waited for, not restarted.
        if (!next->started) {
            next->started = true;
            next->handle = Coroutiner::Start(std::move(next->coroutine));
        }
        const Engine::RoutineHandle handle = next->handle;
        const CoroutineTask* running = &*next;
        co_await Engine::WaitUntil([handle] { return !handle.IsRunning(); });
        // The entry may have gone if someone cleared the list meanwhile.
        auto it = tasks.begin();
        while (it != tasks.end() && &*it != running) {
            ++it;
        }
        if (it == tasks.end()) {
            continue;
        }
        if (!it->name.empty()) {
            Log::Normal(CompletionText(it->name, Engine::Time::Elapsed(), tasks.size()));
        }
        tasks.erase(it);
    }
}

}  // namespace Utilities
