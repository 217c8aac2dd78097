#pragma once

#include <string>
#include <utility>

namespace Engine {

// Outcome of one call into the platform (disk, keyring, crypto). Nothing here throws; callers
// check `ok` and show or log `message`, which names what went wrong.
struct PlatformStatus {
    bool ok = true;
    std::string message;

    static PlatformStatus Ok() { return {}; }
    static PlatformStatus Fail(std::string why) { return {false, std::move(why)}; }

    explicit operator bool() const { return ok; }
};

}  // namespace Engine
