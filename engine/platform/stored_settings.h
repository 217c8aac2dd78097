#pragma once

#include "engine/platform/platform_status.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Key/value settings kept in one SQLite database (settings.db in the user data folder).
// Every write is its own transaction, committed with synchronous=FULL before the call returns,
// so a write survives the process being killed right after it. Values are typed: reading a key
// as another type than it was written gives the default, as a phone's stored settings do.
// Calls are serialised by a mutex, but the game uses it from the main thread.
class StoredSettings {
public:
    StoredSettings();
    ~StoredSettings();
    StoredSettings(const StoredSettings&) = delete;
    StoredSettings& operator=(const StoredSettings&) = delete;

    // The process-wide instance; the app opens it on the user data folder at start-up.
    static StoredSettings& Default();

    // lifetime
    // Opens (creating if needed) the database file; its folder must exist.
    PlatformStatus Open(const std::filesystem::path& databaseFile);
    void Close();
    bool IsOpen() const;
    const std::filesystem::path& Path() const;

    // writing (each one durable on return)
    PlatformStatus SetString(std::string_view key, std::string_view value);
    PlatformStatus SetInt(std::string_view key, int value);
    PlatformStatus SetFloat(std::string_view key, float value);
    PlatformStatus DeleteKey(std::string_view key);
    PlatformStatus DeleteAll();
    // Writes are already on disk; kept for callers written against a store that buffers.
    PlatformStatus Save();

    // reading
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    bool HasKey(std::string_view key) const;
    // Keys that start with `prefix`, in byte order.
    std::vector<std::string> Keys(std::string_view prefix = {}) const;

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace Engine
