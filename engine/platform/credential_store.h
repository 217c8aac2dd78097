#pragma once

#include "engine/platform/platform_status.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// Protected storage of secrets (passwords, access tokens) by key. They never go to the settings
// database and are never written in the clear.
//
// Backends, chosen at Open():
// - Keyring: the desktop keyring (Secret Service) when one answers within a short time-out.
// - EncryptedFile: credentials.bin in the data folder, owner-only (0600), AES-256-GCM
//   (authenticated, so a changed byte is detected) under a random per-installation key kept in its
//   own owner-only file credentials.key. Each write replaces the file atomically.
// Setting <PREFIX>_CREDENTIAL_BACKEND=file (PREFIX: AppIdentity::EnvironmentPrefix()), or passing
// EncryptedFile, skips the keyring.
class CredentialStore {
public:
    enum class Backend { Auto, Keyring, EncryptedFile };

    CredentialStore();
    ~CredentialStore();
    CredentialStore(const CredentialStore&) = delete;
    CredentialStore& operator=(const CredentialStore&) = delete;

    // The process-wide instance; the app opens it on the user data folder at start-up.
    static CredentialStore& Default();

    // lifetime
    // `dataFolder` must exist; it holds the file backend's two files.
    PlatformStatus Open(const std::filesystem::path& dataFolder, Backend preference = Backend::Auto,
                        std::chrono::milliseconds keyringTimeout = std::chrono::milliseconds(1500));
    void Close();
    bool IsOpen() const;
    // Keyring or EncryptedFile once open; Auto while closed.
    Backend ActiveBackend() const;

    // secrets
    PlatformStatus SetSecret(std::string_view key, std::string_view secret);
    // None when absent or unreadable (the reason is logged).
    std::optional<std::string> GetSecret(std::string_view key) const;
    // Removing an absent key is not an error.
    PlatformStatus DeleteSecret(std::string_view key);

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace Engine
