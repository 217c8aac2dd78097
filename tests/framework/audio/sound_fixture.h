#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/audio/audio_device.h"
#include "engine/core/object.h"
#include "engine/platform/stored_settings.h"
#include "framework/audio/sound_manager.h"
#include "framework/core/framework_fixture.h"

// A runtime with the dummy audio device, stored settings in a temp folder and a sound manager whose
// registry the test writes.
class SoundFixture : public FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        ASSERT_TRUE(Engine::AudioDevice::Open().ok);
        folder = std::filesystem::temp_directory_path() /
                 ("wr_sound_" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
        std::filesystem::create_directories(folder);
        ASSERT_TRUE(Engine::StoredSettings::Default().Open(folder / "settings.db").ok);
    }
    void TearDown() override {
        FrameworkFixture::TearDown();
        Engine::StoredSettings::Default().Close();
        Engine::AudioDevice::Close();
        std::filesystem::remove_all(folder);
    }

    // A manager on a new object with this registry.
    Utilities::Audio::SoundManager& Manager(const nlohmann::json& registry) {
        auto& manager = Engine::Object::Create("Sounds").AddComponent<Utilities::Audio::SoundManager>();
        manager.data = Utilities::Audio::SoundDataBase::FromJson(registry, "test registry");
        return manager;
    }

    // Steps frames of `dt` until `done` holds, sleeping a little between them so clips (which play in real
    // time) can end; false when it does not happen within `maxFrames`.
    static bool StepUntil(const std::function<bool()>& done, int maxFrames = 300, float dt = 0.05f) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) {
                return true;
            }
            Engine::Runtime::Step(dt);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return done();
    }

    std::filesystem::path folder;
};
