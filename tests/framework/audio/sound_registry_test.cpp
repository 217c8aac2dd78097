/*
 * Feeds sound registries to the loader as JSON, checks what comes back, then drives the components
 * that play from the game's default registry. The first test builds small registries in memory,
 * the second opens the clips behind a fixed list of names, and the third puts a manager and two
 * players into the runtime and steps time by hand. Rejected input shows up as a log line, so the
 * tests read the captured log along with the returned data.
 */
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/assets/asset_root.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/object.h"
#include "framework/audio/play_music.h"
#include "framework/audio/play_sound.h"
#include "framework/audio/sound_data_base.h"
#include "framework/audio/sound_fixture.h"

namespace {

using Utilities::Audio::SoundDataBase;

class SoundRegistryTest : public SoundFixture {};

TEST_F(SoundRegistryTest, BadRecordsAreLeftOutNamingWhatIsWrong) {
    struct Case {
        nlohmann::json record;
        std::string message;
    };
    // Each record breaks one rule and is otherwise acceptable, so the expected message can only
    // come from that rule. In the third record, two clips face a single entry in "names".
    const std::vector<Case> cases = {
        {{{"clips", {"Button"}}}, "\"name\" must be a non-empty text"},
        {{{"name", "A"}, {"clips", "Button"}}, "\"clips\" must be a list of text"},
        {{{"name", "A"}, {"clips", {"Button", "Star01"}}, {"names", {"one"}}},
         "\"names\" must have one entry per clip"},
        {{{"name", "A"}, {"volume", 2}}, "\"volume\" must be a number from 0 to 1"},
        {{{"name", "A"}, {"loop", "yes"}}, "\"loop\" must be true or false"},
        {{{"name", "A"}, {"localization", true}}, "needs at least one entry in \"localizations\""},
    };
    for (const auto& c : cases) {
        // The bad record comes first and a good one follows, which shows that a rejected entry
        // does not end the reading of the list. "Good" has nothing but a name, so clips, volume
        // and loop are optional.
        const auto data = SoundDataBase::FromJson({{"sounds", {c.record, {{"name", "Good"}}}}}, "reg");
        ASSERT_EQ(data->sounds.size(), 1u) << c.message;
        EXPECT_EQ(data->sounds[0]->name, "Good");
        // The log keeps growing through the loop. The messages all differ, so a match cannot be
        // left over from an earlier case.
        EXPECT_FALSE(Logged(Engine::LogLevel::Error, c.message).empty()) << c.message;
    }
    EXPECT_TRUE(SoundDataBase::FromJson({{"noSounds", 1}}, "reg")->sounds.empty());
    EXPECT_FALSE(Logged(Engine::LogLevel::Error, "reg: a sound registry needs a \"sounds\" list").empty());
}

TEST_F(SoundRegistryTest, ShippedRegistryNamesEveryShippedClip) {
    const auto data = Utilities::Audio::SoundData::Default();
    ASSERT_TRUE(data);
    EXPECT_TRUE(Logged(Engine::LogLevel::Error).empty());
    for (const char* name : {"CubePress",    "Clock01",       "Combo0208",        "GameStart",
                             "BoosterAward", "Star01",        "Star04",           "ReachedGoal",
                             "Bomb",         "LevelUnlock01", "LevelCompleted06", "ColorBomb",
                             "NewRecord02",  "LevelLose04",   "Bonus01",          "Buy01",
                             "Buy02",        "Button",        "Coin03",           "CoinsPopButton",
                             "MenuMusic",    "GameMusic"}) {
        const auto sound = data->Find(name);
        ASSERT_TRUE(sound) << name;
        ASSERT_FALSE(sound->clips.empty()) << name;
        for (const auto& clip : sound->clips) {
            EXPECT_TRUE(Engine::AudioClips::Load(clip).clip) << name << ": " << clip;
        }
    }
    EXPECT_TRUE(data->Find("Clock01")->loop);
    EXPECT_FALSE(data->Find("CubePress")->loop);
}

TEST_F(SoundRegistryTest, SceneComponentsStartMusicAndSounds) {
    auto& manager = Engine::Object::Create("Sounds").AddComponent<Utilities::Audio::SoundManager>();
    ASSERT_TRUE(manager.data) << "the game's registry by default";

    auto& player = Engine::Object::Create("MusicPlayer").AddComponent<Utilities::Audio::PlayMusic>();
    player.Deserialize({{"music", "MenuMusic"}, {"delay", 0.5}, {"volume", 0.3}});
    ASSERT_TRUE(player.music);
    // Five frames of 0.1 s only just reach the 0.5 s delay and the music has not started; two more
    // bring the time to about 0.7 s, clearly past it.
    Frames(5, 0.1f);
    EXPECT_EQ(manager.GetMusicAudioSource(), nullptr) << "waits for its delay";
    Frames(2, 0.1f);
    ASSERT_NE(manager.GetMusicAudioSource(), nullptr);
    EXPECT_TRUE(manager.GetMusicAudioSource()->isPlaying());
    EXPECT_FLOAT_EQ(manager.GetMusicAudioSource()->Volume(), 0.3f);
    // Stopping silences the source but leaves it in place, so the manager still returns it.
    player.Stop();
    EXPECT_FALSE(manager.GetMusicAudioSource()->isPlaying());

    Engine::Object& holder = Engine::Object::Create("Ticking");
    // The holder is inactive while the component is added and filled in, so activating it
    // afterwards is what starts the sound with its data already set.
    holder.SetActive(false);
    auto& sound = holder.AddComponent<Utilities::Audio::PlaySound>();
    sound.Deserialize({{"sound", "Clock01"}, {"mixerGroup", "Ticks"}});
    holder.SetActive(true);
    ASSERT_TRUE(sound.source);
    EXPECT_TRUE(sound.source->isPlaying());
    EXPECT_EQ(sound.source->OutputAudioMixerGroup()->name, "Ticks");
    holder.SetActive(false);
    EXPECT_FALSE(sound.source->isPlaying());

    sound.Deserialize({{"sound", "NoSuchSound"}});
    EXPECT_FALSE(sound.sound);
    EXPECT_FALSE(Logged(Engine::LogLevel::Warning, "no sound named \"NoSuchSound\"").empty());
}

}  // namespace
