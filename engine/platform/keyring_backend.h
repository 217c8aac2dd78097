#pragma once

#include "engine/platform/platform_status.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// The desktop keyring (Secret Service over D-Bus, through libsecret). Every call gives up after a
// time-out, so a keyring that never answers cannot hang the game.
class KeyringBackend {
public:
    // None when there is no session bus or no Secret Service answers within `timeout`.
    static std::unique_ptr<KeyringBackend> Connect(std::chrono::milliseconds timeout);

    PlatformStatus Store(std::string_view key, std::string_view secret);
    // None with an ok status when the entry is absent; none with a failure when the keyring failed.
    std::optional<std::string> Lookup(std::string_view key, PlatformStatus& status);
    PlatformStatus Clear(std::string_view key);

private:
    explicit KeyringBackend(std::chrono::milliseconds timeout) : timeout_(timeout) {}
    std::chrono::milliseconds timeout_;
};

}  // namespace Engine
