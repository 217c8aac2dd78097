/*
 * Checks sound loading, voice playback and the haptics fallback. The audio tests run twice, once
 * with an audio device open and once without, and must give the same results both times. Clips are
 * shared between holders and dropped with the last one. Voices run in real time, so playback is
 * tested by sleeping and polling.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_voice.h"
#include "engine/audio/haptics.h"

namespace {

class AudioTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        if (GetParam()) {
            const auto status = Engine::AudioDevice::Open();
            ASSERT_TRUE(status.ok) << status.error;
        }
    }
    // Close is called in the silent run too, where the fixture never called Open.
    void TearDown() override { Engine::AudioDevice::Close(); }
};

TEST_P(AudioTest, EveryShippedSoundLoadsAndIsShared) {
    for (const char* name : {"CubePress", "Clock01", "Combo0208", "GameStart", "BoosterAward", "Star01",
                             "Star04", "ReachedGoal", "Bomb", "LevelUnlock01", "LevelUnlock02",
                             "LevelUnlock04", "LevelCompleted06", "ColorBomb", "NewRecord02", "LevelLose04",
                             "Bonus01", "Buy01", "Buy02", "Button", "Coin03", "CoinsPopButton", "MenuMusic",
                             "GameMusic"}) {
        // Both results go out of scope at the end of each pass, so the loop holds no clip when
        // IsLoaded is asked below.
        auto first = Engine::AudioClips::Load(name);
        ASSERT_TRUE(first.clip) << first.error;
        EXPECT_GT(first.clip->Length(), 0.05f) << name;
        auto second = Engine::AudioClips::Load(name);
        EXPECT_EQ(first.clip.get(), second.clip.get());
    }
    EXPECT_FALSE(Engine::AudioClips::IsLoaded("CubePress")) << "released when the last holder goes";
}

TEST_P(AudioTest, AddressesOutsideTheSoundFolderAreRefused) {
    for (const char* bad : {"", "../Resources/EN", "/etc/passwd", "Missing"}) {
        auto result = Engine::AudioClips::Load(bad);
        EXPECT_FALSE(result.clip) << bad;
        EXPECT_FALSE(result.error.empty()) << bad;
    }
}

TEST_P(AudioTest, VoicePlaysToTheEndLoopsAndStops) {
    auto clip = Engine::AudioClips::Load("Button").clip;  // 80 ms
    ASSERT_TRUE(clip);
    Engine::AudioVoice voice;
    EXPECT_FALSE(voice.IsPlaying()) << "no clip, nothing plays";
    voice.Play();
    EXPECT_FALSE(voice.IsPlaying());
    voice.SetClip(clip);
    voice.Play();
    EXPECT_TRUE(voice.IsPlaying());
    // The limit turns a voice that never ends into a failed check instead of a hang. Without a
    // device the voice must still run out by itself.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (voice.IsPlaying() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_FALSE(voice.IsPlaying()) << "a one-shot ends with its clip";

    voice.SetLoop(true);
    voice.Play();
    // 200 ms is two and a half lengths of the 80 ms clip, so a voice that did not loop would have
    // ended.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_TRUE(voice.IsPlaying()) << "a looping voice goes on past its clip";
    voice.Pause();
    EXPECT_FALSE(voice.IsPlaying());
    voice.UnPause();
    EXPECT_TRUE(voice.IsPlaying());
    voice.Stop();
    EXPECT_FALSE(voice.IsPlaying());
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutDevice, AudioTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& p) { return p.param ? "Device" : "Silent"; });

// Holds only where no controller answers on the machine running it.
TEST(Haptics, FallsBackToTheLogWithoutController) {
    Engine::Haptics::Impact(Engine::HapticStyle::Light);
    EXPECT_FALSE(Engine::Haptics::LastReachedController());
}

}  // namespace
