#pragma once

#include "engine/platform/crypto.h"
#include "engine/platform/platform_status.h"

#include <sys/types.h>
#include <filesystem>

namespace Engine {

// File helpers for the small private files of the user data folder (keys, credentials, ids).
class SecureFile {
public:
    enum class WriteMode {
        Replace,     // atomically replaces any existing file
        CreateOnly,  // fails with `exists` set when the file is already there
    };

    struct ReadResult {
        PlatformStatus status;
        Bytes bytes;
        bool missing = false;  // the file does not exist (status is a failure then)
    };

    struct WriteResult {
        PlatformStatus status;
        bool exists = false;  // CreateOnly found a file already there
    };

    // Writes to a fresh temporary file created with `permissions` (never wider, whatever the
    // umask), syncs it, then moves it into place and syncs the folder, so a reader sees the old
    // or the new content, never a part.
    static WriteResult Write(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                             mode_t permissions = 0600, WriteMode mode = WriteMode::Replace);
    static ReadResult Read(const std::filesystem::path& path);
    // The permission bits of the file, or -1 when it cannot be read.
    static int Permissions(const std::filesystem::path& path);
};

}  // namespace Engine
