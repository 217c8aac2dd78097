/*
 * Opens and closes the stores of the user data folder as one unit. Start returns the first folder,
 * settings or credential failure, while a log failure costs a warning; Stop closes in reverse,
 * leaving the log file open until both stores are closed.
 */
#include "engine/platform/platform_storage.h"

#include "engine/core/logger.h"
#include "engine/platform/credential_store.h"
#include "engine/platform/stored_settings.h"
#include "engine/platform/user_data_paths.h"

namespace Engine {

PlatformStatus PlatformStorage::Start(const std::optional<std::filesystem::path>& dataDirOption) {
    PlatformStatus status = UserDataPaths::Initialise(dataDirOption);
    if (!status)
        return status;
    // Without a log file the game still runs; the log goes to stderr alone then.
    if (!UserDataPaths::CreateFolder(UserDataPaths::LogsFolder()) ||
        !Logger::SetFile(UserDataPaths::LogFile())) {
        Logger::Warning("cannot open the log file " + UserDataPaths::LogFile().string());
    }
    status = StoredSettings::Default().Open(UserDataPaths::SettingsDatabase());
    if (!status)
        return status;
    status = CredentialStore::Default().Open(UserDataPaths::Root());
    if (!status) {
        // The settings were opened just above, so a failed Start must not leave their database
        // open.
        StoredSettings::Default().Close();
        return status;
    }
    return PlatformStatus::Ok();
}

void PlatformStorage::Stop() {
    CredentialStore::Default().Close();
    StoredSettings::Default().Close();
    Logger::CloseFile();
}

}  // namespace Engine
