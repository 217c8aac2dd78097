/*
 * Gives profile tests a clean start by pointing the process-wide stores at a temporary folder and
 * resetting the static hooks of Player and Data. That state outlives a single test, so TearDown
 * puts it back. Saves are counted through Data::OnSave, and the stored text is read straight from
 * the settings, not through Player.
 */
#pragma once

#include "engine/platform/credential_store.h"
#include "engine/platform/log_capture.h"
#include "engine/platform/stored_settings.h"
#include "engine/platform/test_temp_folder.h"
#include "engine/platform/user_data_paths.h"
#include "progress/profile/data.h"
#include "progress/profile/player.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Records what the profile hands to the cloud.
class RecordingCloudSink : public ICloudSaveSink {
public:
    void SaveGameManuel(const std::string& json) override { manual.push_back(json); }
    void SaveGameAuto(const std::string& json) override { automatic.push_back(json); }

    std::vector<std::string> manual;
    std::vector<std::string> automatic;
};

// A private data folder with its own stored settings and credential file, and no live profile.
class ProfileTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Engine::UserDataPaths::SetRoot(folder.Path()));
        ASSERT_TRUE(Engine::StoredSettings::Default().Open(folder / "settings.db"));
        ASSERT_TRUE(Engine::CredentialStore::Default().Open(folder.Path(),
                                                            Engine::CredentialStore::Backend::EncryptedFile));
        // Drops any record left in memory, so the first access loads from the new folder.
        Player::Unload();
        Player::SetCloudSaveSink(nullptr);
        Player::SetSocialAvatarLoader({});
        Player::SetLocaleProvider([] { return "tr"; }, [] { return "tr"; });
        Data::Mode = DataMode::StoredSettings;
        Data::OnLoad = {};
        // Captures the fixture, so TearDown has to clear it before the fixture is destroyed.
        Data::OnSave = [this] { ++saves; };
    }
    void TearDown() override {
        // Runs while both stores are still open and the hooks are still set.
        Player::Unload();
        Player::SetLevelCount(0);
        Player::SetCloudSaveSink(nullptr);
        Player::SetLocaleProvider({}, {});
        Data::OnSave = {};
        Data::Mode = DataMode::StoredSettings;
        // SetUp does not set the encryption fields, so a test that changes them relies on this
        // reset.
        Data::Encrypt = true;
        Data::EncryptionKeyText.clear();
        Engine::StoredSettings::Default().Close();
        Engine::CredentialStore::Default().Close();
    }

    static Engine::StoredSettings& Settings() { return Engine::StoredSettings::Default(); }
    static std::string StoredProfile() { return Settings().GetString("SaveData"); }

    TestTempFolder folder;
    int saves = 0;
};
