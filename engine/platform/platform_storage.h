#pragma once

#include "engine/platform/platform_status.h"

#include <filesystem>
#include <optional>

namespace Engine {

// The start-up of everything that lives in the user data folder, in the order it depends on:
// the folder itself (from --data-dir or the XDG rules), the log file, the stored settings and the
// credential store. The app calls Start once before anything reads a setting.
class PlatformStorage {
public:
    static PlatformStatus Start(const std::optional<std::filesystem::path>& dataDirOption);
    // Closes the settings database and the credential store (at exit, or between tests).
    static void Stop();
};

}  // namespace Engine
