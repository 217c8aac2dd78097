/*
 * Runs SoundManager against a small registry and checks which clip it picks, on which source, and
 * when that source goes away. Effects get a source of their own that is removed after the clip
 * ends or is stopped, music stays on one lasting source, and clips passed in directly share
 * another. Callbacks record the names of what was started, which is how the order of plays is
 * seen. Clips end in real time while the manager's delays count stepped frames, so tests that wait
 * for an ending use StepUntil.
 */
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "framework/audio/sound_fixture.h"
#include "framework/audio/sound_manager.h"

namespace {

using Utilities::Audio::SoundManager;

// Each record serves a certain path: clips taken in turn, shuffled clips, a loop, a short effect,
// a clip that fails to load, music, a playlist with urls and a record split by language. The
// entries of "names" and "urls" match "clips" by position and are what the callbacks receive, so
// these lists must keep the same length and order.
nlohmann::json Registry() {
    return {{"sounds",
             {
                 {{"name", "Turns"}, {"clips", {"Star01", "Star02", "Star03"}}, {"names", {"a", "b", "c"}}},
                 {{"name", "Shuffled"},
                  {"randomPlay", true},
                  {"clips", {"Star01", "Star02", "Star03"}},
                  {"names", {"a", "b", "c"}}},
                 {{"name", "Tick"}, {"clips", {"Clock01"}}, {"loop", true}, {"volume", 0.4}},
                 {{"name", "Click"}, {"clips", {"Button"}}},
                 {{"name", "Broken"}, {"clips", {"NoSuchClip"}}},
                 {{"name", "Song"}, {"clips", {"MenuMusic"}}, {"loop", true}, {"volume", 0.5}},
                 {{"name", "Playlist"},
                  {"clips", {"Button", "CubePress"}},
                  {"names", {"first", "second"}},
                  {"urls", {"u1", "u2"}}},
                 {{"name", "Voice"},
                  {"localization", true},
                  {"volume", 0.7},
                  {"localizations",
                   {{{"language", "EN"}, {"clips", {"Star01", "Star02"}}, {"names", {"en1", "en2"}}},
                    {{"language", "TR"}, {"clips", {"Star03"}}, {"names", {"tr1"}}}}}},
             }}};
}

class SoundManagerTest : public SoundFixture {};

TEST_F(SoundManagerTest, ClipsInTurnCycleThroughTheRecord) {
    auto& manager = Manager(Registry());
    std::vector<std::string> played;
    std::vector<std::string> clips;
    // Five plays over three clips wrap once: the fourth takes index 3 % 3 = 0, "a" again. No frame
    // runs in between, so the turn moves on with each request and not when a clip ends.
    for (int i = 0; i < 5; ++i) {
        auto* source =
            manager.PlaySound("Turns", "", [&](const std::string& name) { played.push_back(name); });
        ASSERT_NE(source, nullptr);
        ASSERT_TRUE(source->clip);
        clips.push_back(source->clip->Address());
        EXPECT_TRUE(source->isPlaying());
    }
    EXPECT_EQ(played, (std::vector<std::string>{"a", "b", "c", "a", "b"}));
    EXPECT_EQ(clips, (std::vector<std::string>{"Star01", "Star02", "Star03", "Star01", "Star02"}));
}

TEST_F(SoundManagerTest, RandomClipsPlayEachOnceARoundThenLogTheCleaning) {
    EnableFrameworkLog();
    Engine::Random seeded(42);
    // The override refers to the generator above it, which is declared first and so outlives it.
    Engine::Random::ScopedOverride useSeeded(seeded);
    auto& manager = Manager(Registry());
    std::vector<std::string> played;
    for (int i = 0; i < 9; ++i) {
        manager.PlaySound("Shuffled", "", [&](const std::string& name) { played.push_back(name); });
        // The line is logged by the play that opens a new round, not by the one that finishes the
        // old: i / 3 is 0 after plays 0 to 2, 1 from play 3 and 2 from play 6. Nine plays
        // therefore log it twice.
        EXPECT_EQ(Logged(Engine::LogLevel::Info, "Shuffled random sounds Cleaned.").size(),
                  static_cast<std::size_t>(i / 3))
            << "after play " << i;
    }
    ASSERT_EQ(played.size(), 9u);
    for (int round = 0; round < 3; ++round) {
        std::vector<std::string> names(played.begin() + round * 3, played.begin() + round * 3 + 3);
        // Sorted because the order within a round is free; only a repeat or a gap within the three
        // is an error.
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, (std::vector<std::string>{"a", "b", "c"})) << "round " << round;
    }
}

TEST_F(SoundManagerTest, SwitchesAreStoredAndSoundOffPlaysNothing) {
    auto& manager = Manager(Registry());
    auto& settings = Engine::StoredSettings::Default();
    EXPECT_TRUE(manager.GetSoundStatus()) << "on when never stored";
    EXPECT_TRUE(manager.GetMusicStatus());

    manager.SoundStatus(false);
    // The fallback of -1 tells a stored 0 from a value that was never written.
    EXPECT_EQ(settings.GetInt("SoundStatus", -1), 0);
    const auto sourcesBefore = manager.Owner().GetComponents<Engine::AudioSource>().size();
    EXPECT_EQ(manager.PlaySound("Click"), nullptr);
    EXPECT_EQ(manager.Owner().GetComponents<Engine::AudioSource>().size(), sourcesBefore) << "no source made";

    manager.PlayMusic("Song");
    ASSERT_NE(manager.GetMusicAudioSource(), nullptr);
    EXPECT_TRUE(manager.GetMusicAudioSource()->isPlaying()) << "music has its own switch";
    manager.MusicStatus(false);
    EXPECT_EQ(settings.GetInt("MusicStatus", -1), 0);
    EXPECT_FALSE(manager.GetMusicAudioSource()->isPlaying()) << "switching music off stops it";
    // Asking again while the switch is off must not bring the stopped music back.
    manager.PlayMusic("Song");
    EXPECT_FALSE(manager.GetMusicAudioSource()->isPlaying());

    manager.SoundStatus(true);
    manager.MusicStatus(true);
    EXPECT_EQ(settings.GetInt("SoundStatus", -1), 1);
    EXPECT_EQ(settings.GetInt("MusicStatus", -1), 1);
    EXPECT_NE(manager.PlaySound("Click"), nullptr);
}

TEST_F(SoundManagerTest, UnknownNameLogsAndGivesASilentSource) {
    auto& manager = Manager(Registry());
    auto* source = manager.PlaySound("Nope");
    ASSERT_NE(source, nullptr);
    EXPECT_FALSE(source->clip);
    // The message joins "Sound" and the name without a space, so the text has to match exactly.
    EXPECT_EQ(Logged(Engine::LogLevel::Error, "SoundNope Not Found!").size(), 1u);

    // A clip that does not load leaves its source silent rather than removing it.
    auto* broken = manager.PlaySound("Broken");
    Frames(3);
    ASSERT_NE(broken, nullptr);
    EXPECT_FALSE(broken->isPlaying());
    // One source from "Nope" and one from "Broken"; both are still there after the frames, though
    // neither has anything to play.
    EXPECT_EQ(manager.Owner().GetComponents<Engine::AudioSource>().size(), 2u);

    manager.PlayMusic("NoSong");
    EXPECT_EQ(Logged(Engine::LogLevel::Error, "SoundNoSong Not Found!").size(), 1u);
    // Accepts either outcome for unknown music: no music source at all, or one without a clip.
    EXPECT_FALSE(manager.GetMusicAudioSource() && manager.GetMusicAudioSource()->clip);
}

TEST_F(SoundManagerTest, EffectSourceGoesWhenItsClipEnds) {
    auto& manager = Manager(Registry());
    manager.PlayMusic("Song");
    // Held through a Ref because the manager destroys the source by itself; a plain pointer would
    // dangle, while the Ref turns false.
    Engine::Ref<Engine::AudioSource> source = manager.PlaySound("Click");  // 80 ms
    ASSERT_TRUE(source);
    manager.StopMusic();  // ends the music's own watch only
    EXPECT_TRUE(StepUntil([&] { return !source; }));
    EXPECT_TRUE(manager.GetMusicAudioSource()) << "the music holder stays for the next track";
}

TEST_F(SoundManagerTest, StopSoundOfALoopStopsAtOnceAndRemovesTheSourceHalfASecondLater) {
    auto& manager = Manager(Registry());
    Engine::Ref<Engine::AudioSource> tick = manager.PlaySound("Tick");
    ASSERT_TRUE(tick);
    EXPECT_TRUE(tick->Loop());
    EXPECT_FLOAT_EQ(tick->Volume(), 0.4f);
    Frames(30, 0.1f);  // 3 s: longer than the clip, still looping
    ASSERT_TRUE(tick);
    EXPECT_TRUE(tick->isPlaying());

    manager.StopSound(tick.Get());
    EXPECT_FALSE(tick->isPlaying());
    EXPECT_FALSE(tick->clip) << "its clip is let go";
    // Four frames make 0.4 s, short of the half second, and two more make 0.6 s, clearly past it.
    // Landing on exactly 0.5 would leave the result to rounding.
    Frames(4, 0.1f);
    EXPECT_TRUE(tick) << "still there at 0.4 s";
    Frames(2, 0.1f);
    EXPECT_FALSE(tick) << "removed after 0.5 s";
    manager.StopSound(nullptr);  // nothing to stop
}

TEST_F(SoundManagerTest, PersistentMusicThatPlaysIsNotRestarted) {
    auto& manager = Manager(Registry());
    int loads = 0;
    manager.PlayMusic("Song", false, true, true, [&](const std::string&, const std::string&) { ++loads; });
    auto* music = manager.GetMusicAudioSource();
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(music->Owner().name, "Music");
    // The music object belongs to the persistent scene, not to the scene that holds the manager's
    // other sources.
    EXPECT_EQ(&music->Owner().GetScene(), &Engine::SceneManager::PersistentScene());
    EXPECT_TRUE(music->isPlaying());
    EXPECT_FLOAT_EQ(music->Volume(), 0.5f);

    // Another track is requested on purpose: the callback count and the clip's address both show
    // that the playing one was left alone.
    manager.PlayMusic("Playlist", false, true, true,
                      [&](const std::string&, const std::string&) { ++loads; });
    EXPECT_EQ(loads, 1) << "the second request does nothing";
    EXPECT_EQ(music->clip->Address(), "MenuMusic");

    manager.SetMusicVolume(0.1f);
    EXPECT_FLOAT_EQ(music->Volume(), 0.1f);
    // Resetting goes back to the 0.5 of the Song record, not to full volume.
    manager.ResetMusicVolume();
    EXPECT_FLOAT_EQ(music->Volume(), 0.5f);
    manager.PauseMusic();
    EXPECT_FALSE(music->isPlaying());
    manager.ResumeMusic();
    EXPECT_TRUE(music->isPlaying());
}

TEST_F(SoundManagerTest, WatcherMovesToTheNextTrackWithinTwoSecondsOfTheEnd) {
    auto& manager = Manager(Registry());
    std::vector<std::string> tracks;
    manager.PlayMusic("Playlist", true, true, true, [&](const std::string& name, const std::string& url) {
        tracks.push_back(name + "|" + url);
    });
    auto* music = manager.GetMusicAudioSource();
    ASSERT_NE(music, nullptr);
    ASSERT_EQ(tracks, (std::vector<std::string>{"first|u1"}));
    // The small step pins down the moment the first clip ends: StepUntil also sleeps 10 ms a
    // frame, so 0.01 s steps keep game time close to real time, and endedAt is at most about one
    // frame late.
    ASSERT_TRUE(StepUntil([&] { return !music->isPlaying(); }, 300, 0.01f));
    const double endedAt = Engine::Time::Elapsed();
    ASSERT_TRUE(StepUntil([&] { return tracks.size() == 2; }, 300, 0.05f));
    // The watcher has two seconds, and the change is only noticed at the end of a 0.05 s frame;
    // the last 0.001 covers rounding.
    EXPECT_LE(Engine::Time::Elapsed() - endedAt, 2.0 + 0.051);
    EXPECT_EQ(tracks.back(), "second|u2");
    EXPECT_EQ(music->clip->Address(), "CubePress");

    // Paused music is not taken for a finished track.
    manager.StopMusic();
    // The playlist was stopped first because a request made while persistent music plays can be
    // ignored, as the test above shows. Clearing leaves only Song's own start to be counted.
    tracks.clear();
    manager.PlayMusic("Song", true, true, true,
                      [&](const std::string& name, const std::string&) { tracks.push_back(name); });
    manager.PauseMusic();
    // Five seconds is well beyond the two the watcher needs, so a pause mistaken for an ending
    // would have added a second entry.
    Frames(50, 0.1f);
    EXPECT_EQ(tracks.size(), 1u);
}

TEST_F(SoundManagerTest, LocalisedRecordsPlayTheClipsOfTheirLanguage) {
    auto& manager = Manager(Registry());
    // The lookup returns a record already settled for one language: it holds that variant's clips,
    // takes the volume of 0.7 from the outer record and is no longer marked as localized. With no
    // language named, the manager's current one decides.
    const auto english = manager.GetAudioClip("Voice", "");
    ASSERT_TRUE(english);
    EXPECT_EQ(english->clips, (std::vector<std::string>{"Star01", "Star02"})) << "the manager's EN";
    EXPECT_FLOAT_EQ(english->volume, 0.7f);
    EXPECT_FALSE(english->localization);
    EXPECT_EQ(manager.GetAudioClip("Voice", "TR")->clips, (std::vector<std::string>{"Star03"}));
    EXPECT_EQ(manager.GetAudioClip("Voice", "DE")->clips, english->clips)
        << "unknown language: first variant";

    std::vector<std::string> played;
    auto record = [&](const std::string& name) { played.push_back(name); };
    manager.PlaySound("Voice", "", record);
    manager.SetLanguage("TR");
    manager.PlaySound("Voice", "", record);
    manager.SetLanguage("EN");
    manager.PlaySound("Voice", "", record);
    // Without a fresh start the third play would go on to "en2", the next English clip in turn.
    EXPECT_EQ(played, (std::vector<std::string>{"en1", "tr1", "en1"})) << "a new language starts afresh";
}

TEST_F(SoundManagerTest, DirectClipsShareOneSource) {
    auto& manager = Manager(Registry());
    const auto clip = Engine::AudioClips::Load("Star01").clip;
    manager.PlaySound(clip, 0.3f);
    Engine::AudioSource* first = manager.oneShotSource.Get();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isPlaying());
    EXPECT_FLOAT_EQ(first->Volume(), 0.3f);
    // The second clip replaces the first on the same source even though that one has just started,
    // so direct clips cut each other off. Sounds played by name do not, as each gets its own
    // source.
    manager.PlaySound(Engine::AudioClips::Load("Star02").clip, 0.6f);
    EXPECT_EQ(manager.oneShotSource.Get(), first);
    EXPECT_EQ(first->clip->Address(), "Star02");
    EXPECT_EQ(manager.Owner().GetComponents<Engine::AudioSource>().size(), 1u);
}

}  // namespace
