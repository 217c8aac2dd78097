#pragma once

#include "engine/platform/platform_status.h"

#include <filesystem>
#include <functional>
#include <optional>

namespace Engine {

// Where this installation keeps its own files: the folder given by --data-dir, else
// $XDG_DATA_HOME/<name>, else ~/.local/share/<name>, <name> being the app's data folder name
// (AppIdentity). Folders made here are owner-only (0700),
// since the folder holds the credential file and its key.
class UserDataPaths {
public:
    using EnvironmentLookup = std::function<const char*(const char*)>;

    struct LocateResult {
        PlatformStatus status;
        std::filesystem::path root;
    };

    // Works out the folder without touching the disk. `environment` defaults to getenv.
    static LocateResult Locate(const std::optional<std::filesystem::path>& dataDirOption,
                               const EnvironmentLookup& environment = {});
    // Locates, creates and remembers the folder as Root().
    static PlatformStatus Initialise(const std::optional<std::filesystem::path>& dataDirOption);
    // Uses `root` (created if missing) as the data folder; tests point it at a temporary folder.
    static PlatformStatus SetRoot(const std::filesystem::path& root);
    // Empty until Initialise or SetRoot succeeded.
    static const std::filesystem::path& Root();

    // Creates `folder` and any missing parents; the ones it creates get 0700.
    static PlatformStatus CreateFolder(const std::filesystem::path& folder);

    // files and folders inside Root()
    static std::filesystem::path SettingsDatabase() { return Root() / "settings.db"; }
    static std::filesystem::path LogsFolder() { return Root() / "logs"; }
    // <logs>/<data folder name>.log
    static std::filesystem::path LogFile();
    static std::filesystem::path SavesFolder() { return Root() / "Saves"; }
    static std::filesystem::path CloudFolder() { return Root() / "cloud"; }
    static std::filesystem::path CredentialsFile() { return Root() / "credentials.bin"; }
    static std::filesystem::path CredentialsKeyFile() { return Root() / "credentials.key"; }
    static std::filesystem::path DeviceIdFile() { return Root() / "device-id"; }
};

}  // namespace Engine
