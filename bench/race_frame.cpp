// One frame of a race at level 1129 (three six-letter words and 60 extra cubes) as the headless app runs
// it: physics, the race's logic and the UI's layout and logic, without drawing. The game boots as the
// app does in a fresh temp data folder (stored settings and profile there, profile level 1129, seeded
// random source) and loads the game scene straight away.
//
// Two players: /0 leaves the pile alone, so only the bot, the clock and the settling cubes work; /1 is
// the autoplayer, whose pointer picks cubes and drags them over the pile to the detector (ray casts, a
// held cube pushing through the others, placements), its own choice of cube counted in the frame.
//
// Rather than freeze the bot or the clock, which would time a race that cannot happen, a finished race
// is followed by another one outside the timed region (PauseTiming), through the end screen and the
// booster selection's play button, and the timing goes on once the new race's grabbing is on: with the
// profile put back to level 1129 first, the next level button when the end screen offers it (after a
// win), else replay (after a loss), so that every timed race is a fresh or lost-replay game of 1129.

#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "engine/core/application.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/localization/localization.h"
#include "engine/platform/credential_store.h"
#include "engine/platform/stored_settings.h"
#include "engine/platform/user_data_paths.h"
#include "engine/render/scene/render_context.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_system.h"
#include "gameplay/autoplay/race_autoplayer.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/pile/grabber.h"
#include "gameplay/scene/game_scene_components.h"
#include "gameplay/screens/ui_boosters.h"
#include "gameplay/screens/ui_end_game.h"
#include "gameplay/session/game_manager.h"
#include "progress/profile/player.h"

namespace {

constexpr int kLevel = 1129;
constexpr float kStep = 1.0f / 60.0f;
// Game seconds a race may take to come back (end screen, booster selection, matchmaking, preview).
constexpr double kPatienceSeconds = 120.0;

// The autoplayer of the timed frames, when one plays.
RaceAutoplayer* player = nullptr;

void Frame() {
    Engine::Input::Main().BeginFrame();
    if (player) {
        player->BeforeFrame(kStep);
    }
    Engine::Runtime::Step(kStep);
    // Nothing is drawn, but the UI lays out as the draw pass would (what the headless app does).
    Engine::UI::UISystem::UpdateLayout();
}

template <class T>
T* Shown() {
    T* screen = Engine::SceneManager::FindObjectOfType<T>();
    return screen && !screen->Owner().IsDestroying() ? screen : nullptr;
}

bool Racing() {
    const LevelManager* level = LevelManager::ins();
    const Grabber* grabber = Grabber::ins();
    const GameManager* game = GameManager::ins();
    return level && grabber && game && grabber->isActive && !level->endingGame && !game->gameEnding &&
           !level->spawnedAllLetters.empty();
}

// The game as the headless app boots it, once for the whole program.
class RaceBoot {
public:
    RaceBoot() {
        std::string pattern = (std::filesystem::temp_directory_path() / "wordrace-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            error = "cannot make a temp data folder";
            return;
        }
        folder = pattern;
        if (!Engine::UserDataPaths::Initialise(folder).ok) {
            error = "cannot use the temp data folder";
            return;
        }
        Engine::Application::SetPersistentDataPath(Engine::UserDataPaths::Root());
        (void)Engine::CredentialStore::Default().Open(Engine::UserDataPaths::Root());
        if (!Engine::StoredSettings::Default().Open(Engine::UserDataPaths::SettingsDatabase()).ok) {
            error = "cannot open the stored settings";
            return;
        }
        Engine::Localization::Main().Start();
        Player::ins().SetLevel(kLevel);
        Engine::Random::Default().Seed(kLevel);
        RegisterGameSceneComponents();
        Engine::Input::Main().SetWindowSize(720, 1280);
        Engine::RenderContext::Attach(nullptr);
        Engine::SceneManager::LoadScene("Game");
    }
    ~RaceBoot() {
        Engine::Application::Quit();
        Engine::Runtime::Reset();
        Engine::CredentialStore::Default().Close();
        Engine::StoredSettings::Default().Close();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    // Runs frames until a race is under way: the first one, or a replay of the one that just ended,
    // pressed through the end screen and the booster selection. False when none comes.
    bool UntilRacing() {
        hand.hand.Cancel();
        RaceAutoplayer* playing = player;
        player = nullptr;
        const bool ok = UntilRacingAlone();
        player = playing;
        return ok;
    }

    std::filesystem::path folder;
    std::string error;
    RaceAutoplayer hand;
    // cubes in the pile when the last race started (placed ones leave it)
    int cubesAtStart = 0;

private:
    bool UntilRacingAlone() {
        const double started = Engine::Time::Elapsed();
        const double until = started + kPatienceSeconds;
        // Each button once, as a player would press it.
        bool replayPressed = false;
        bool playPressed = false;
        while (!Racing()) {
            if (Engine::Time::Elapsed() > until) {
                error = "no race under way after " + std::to_string(kPatienceSeconds) + " s of game time";
                return false;
            }
            UIEndGame* end = replayPressed ? nullptr : Shown<UIEndGame>();
            if (end && end->prepared && end->restartLevelButton && end->nextLevelButton) {
                // Both buttons name the level from the profile's level (next: that level; replay of a
                // loss: that level too), so with the profile at 1129 either plays 1129.
                Player::ins().SetLevel(kLevel);
                if (end->nextLevelButton->Owner().ActiveInHierarchy()) {
                    end->nextLevelButton->Press();
                } else {
                    end->restartLevelButton->Press();
                }
                replayPressed = true;
            }
            UIBoosters* boosters = replayPressed && !playPressed ? Shown<UIBoosters>() : nullptr;
            if (boosters && boosters->playButton) {
                boosters->playButton->Press();
                playPressed = true;
            }
            Frame();
        }
        const LevelManager* level = LevelManager::ins();
        if (level->currentLevel.GetIdNumber() != kLevel) {
            error = "the race plays level " + std::to_string(level->currentLevel.GetIdNumber());
            return false;
        }
        if (Engine::Time::Elapsed() > started) {
            cubesAtStart = static_cast<int>(level->spawnedAllLetters.size());  // a new race, not one going on
        }
        return true;
    }
};

// Stops the benchmark with the reason, also on stderr: an aggregate report would hide it.
void Skip(benchmark::State& state, const std::string& reason) {
    std::fprintf(stderr, "bench_race_frame: %s\n", reason.c_str());
    state.SkipWithError(reason.c_str());
}

// Made by the first timed race and torn down by main while the engine and everything it uses still
// live: a static of its own would be destroyed after the engine's statics are gone.
std::unique_ptr<RaceBoot> bootedGame;

void BM_RaceFrame(benchmark::State& state) {
    if (!bootedGame) {
        bootedGame = std::make_unique<RaceBoot>();
    }
    RaceBoot& boot = *bootedGame;
    player = state.range(0) == 1 ? &boot.hand : nullptr;
    if (!boot.error.empty() || !boot.UntilRacing()) {
        Skip(state, boot.error);
        return;
    }
    int races = 1;
    for (auto _ : state) {
        Frame();
        if (!Racing()) {
            state.PauseTiming();
            ++races;
            const bool back = boot.UntilRacing();
            state.ResumeTiming();
            if (!back) {
                Skip(state, boot.error);
                break;
            }
        }
    }
    state.counters["cubes"] = boot.cubesAtStart;
    state.counters["races"] = races;
    player = nullptr;
}
BENCHMARK(BM_RaceFrame)->Arg(0)->Arg(1)->ArgName("player")->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    // The game ends before main returns, so nothing of it runs in static destruction.
    bootedGame.reset();
    benchmark::Shutdown();
    return 0;
}
