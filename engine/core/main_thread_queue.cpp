/*
 * Collects calls under a mutex and runs them later, in posting order, on the thread that drains
 * them.
 */
#include "engine/core/main_thread_queue.h"

namespace Engine {

MainThreadQueue& MainThreadQueue::Main() {
    static MainThreadQueue queue;
    return queue;
}

void MainThreadQueue::Post(std::function<void()> call) {
    std::lock_guard lock(mutex);
    calls.push_back(std::move(call));
}

int MainThreadQueue::Drain() {
    // Calls run outside the lock, so one may Post again; that call waits for the next Drain.
    std::vector<std::function<void()>> ready;
    {
        std::lock_guard lock(mutex);
        ready.swap(calls);
    }
    for (auto& call : ready) {
        call();
    }
    return static_cast<int>(ready.size());
}

std::size_t MainThreadQueue::Pending() const {
    std::lock_guard lock(mutex);
    return calls.size();
}

}  // namespace Engine
