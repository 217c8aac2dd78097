#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace Engine {

// Hands work from worker threads (HTTP transfers, decoding) back to the main thread. Workers Post;
// the frame loop calls Drain once per frame on the main thread, which runs the posted calls in order.
class MainThreadQueue {
public:
    // The queue the frame loop drains.
    static MainThreadQueue& Main();

    // Thread-safe; the call runs on the next Drain.
    void Post(std::function<void()> call);
    // Main thread only; runs every call posted before this Drain started. Returns how many ran.
    int Drain();
    // Number of calls waiting.
    std::size_t Pending() const;

private:
    mutable std::mutex mutex;
    std::vector<std::function<void()>> calls;
};

}  // namespace Engine
