/*
 * Routes string values by key: secret keys go to the credential store, the others to the stored
 * settings. Get, Set and Remove share the IsSecret decision, so a value is looked up where it was
 * written. Failed writes and removals are logged and also returned to the caller.
 */
#include "social/session/social_store.h"

#include "engine/core/logger.h"
#include "engine/platform/credential_store.h"
#include "engine/platform/stored_settings.h"

namespace Vemra::SocialApi {

namespace {

Engine::PlatformStatus Reported(Engine::PlatformStatus status, std::string_view key) {
    // The key names what failed; the value never reaches the log.
    if (!status.ok) {
        Engine::Logger::Error("Social: cannot store \"" + std::string(key) + "\": " + status.message);
    }
    return status;
}

}  // namespace

// Adding a key here redirects later reads too; a value already in the stored settings is not
// moved.
bool SocialStore::IsSecret(std::string_view key) {
    return key == kPass || key == kAccessToken;
}

std::string SocialStore::Get(std::string_view key) {
    if (IsSecret(key)) {
        // A missing secret reads as an empty string, the same as a stored empty one.
        return Engine::CredentialStore::Default().GetSecret(key).value_or(std::string());
    }
    return Engine::StoredSettings::Default().GetString(key);
}

Engine::PlatformStatus SocialStore::Set(std::string_view key, std::string_view value) {
    if (IsSecret(key)) {
        return Reported(Engine::CredentialStore::Default().SetSecret(key, value), key);
    }
    return Reported(Engine::StoredSettings::Default().SetString(key, value), key);
}

Engine::PlatformStatus SocialStore::Remove(std::string_view key) {
    if (IsSecret(key)) {
        return Reported(Engine::CredentialStore::Default().DeleteSecret(key), key);
    }
    return Reported(Engine::StoredSettings::Default().DeleteKey(key), key);
}

// Integers go straight to the stored settings. Checking the key first keeps a stored 0 distinct
// from an unset value.
int SocialStore::GetInt(std::string_view key, int defaultValue) {
    const auto& settings = Engine::StoredSettings::Default();
    return settings.HasKey(key) ? settings.GetInt(key, defaultValue) : defaultValue;
}

Engine::PlatformStatus SocialStore::SetInt(std::string_view key, int value) {
    return Reported(Engine::StoredSettings::Default().SetInt(key, value), key);
}

}  // namespace Vemra::SocialApi
