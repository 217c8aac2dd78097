#pragma once

#include "engine/platform/platform_status.h"

#include <filesystem>
#include <string>

namespace Engine {

// A stable id of this installation: 128 random bits as 32 lower-case hex digits, made on the first
// start and kept in the file device-id of the data folder. Random rather than derived from
// /etc/machine-id, so it says nothing about the machine and a fresh data folder is a fresh
// installation. It lives in its own file so clearing the stored settings does not change it.
class DeviceIdentifier {
public:
    struct Result {
        PlatformStatus status;
        std::string id;
    };

    // Reads the id from `file`, creating it when missing or unreadable.
    static Result LoadOrCreate(const std::filesystem::path& file);
    // The id of UserDataPaths::DeviceIdFile(), loaded once per process; empty if that failed.
    static const std::string& Get();
    static bool IsValid(const std::string& id);
};

}  // namespace Engine
