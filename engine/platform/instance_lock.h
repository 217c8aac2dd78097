#pragma once

#include "engine/platform/platform_status.h"

#include <filesystem>
#include <string>

namespace Engine {

// Keeps a second copy of the game off a data folder that one is already using: two copies would
// each save their own profile over the other's. The lock is an advisory flock on a file in the
// folder, so the kernel drops it the moment the holder exits, even when it is killed.
class InstanceLock {
public:
    enum class Outcome { Held, Busy, Failed };

    struct Result {
        Outcome outcome = Outcome::Failed;
        // Busy: "in use by process N" when the holder wrote its id; Failed: what went wrong.
        std::string message;
    };

    InstanceLock() = default;
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // Takes the lock on `file` (created owner-only if missing) without waiting; a copy that
    // already holds it makes this Busy.
    Result Acquire(const std::filesystem::path& file);
    void Release();
    bool IsHeld() const { return fd_ >= 0; }

    static constexpr const char* kFileName = "wordrace.lock";

private:
    int fd_ = -1;
};

}  // namespace Engine
