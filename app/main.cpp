// wordrace: the game's executable. Opens the user data folder, the log, the stored settings and the
// profile, registers the scenes and runs them in a window, or headless with a fixed step.

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "app/autoplayer.h"
#include "app/command_line.h"
#include "app/draggable_file_store.h"
#include "app/first_run_link.h"
#include "app/menu_links.h"
#include "app/play_area_backdrop.h"
#include "app/social_link.h"
#include "engine/assets/asset_root.h"
#include "engine/assets/component_registry.h"
#include "engine/assets/scene_data.h"
#include "engine/audio/audio_device.h"
#include "engine/core/app_identity.h"
#include "engine/core/application.h"
#include "engine/core/logger.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/localization/localization.h"
#include "engine/platform/credential_store.h"
#include "engine/platform/http_client.h"
#include "engine/platform/instance_lock.h"
#include "engine/platform/stored_settings.h"
#include "engine/platform/user_data_paths.h"
#include "engine/render/frame_stats.h"
#include "engine/render/play_area.h"
#include "engine/render/renderer.h"
#include "engine/render/scene/render_context.h"
#include "engine/ui/ui_system.h"
#include "framework/scenes/fader.h"
#include "framework/scenes/scene_loader.h"
#include "gameplay/data/json_loader.h"
#include "gameplay/data/level.h"
#include "gameplay/data/level_data.h"
#include "gameplay/pile/playground_scene.h"
#include "gameplay/scene/game_scene_components.h"
#include "gameplay/scene/race_result.h"
#include "gameplay/scene/race_scene.h"
#include "progress/catalogue/catalogue_problem.h"
#include "progress/catalogue/db.h"
#include "progress/economy/economy_components.h"
#include "progress/menu/menu_manager.h"
#include "progress/menu/ui_menu.h"
#include "progress/policy/ui_policy.h"
#include "progress/profile/player.h"
#include "progress/settings/settings_manager.h"
#include "social/session/vemra_social.h"
#include "social/wiring/platform_wiring.h"

#ifndef WR_VERSION
#define WR_VERSION "0.0.0"
#endif
#ifndef WR_INSTALLED_ASSETS
#define WR_INSTALLED_ASSETS "../share/wordrace/assets"
#endif

namespace {

constexpr float kFixedStep = 1.0f / 60.0f;
constexpr int kHeadlessWidth = 720;
constexpr int kHeadlessHeight = 1280;

// When the process began, for the start-up times --trace-scenes prints.
const std::chrono::steady_clock::time_point processStart = std::chrono::steady_clock::now();

double SecondsSinceStart() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - processStart).count();
}

// Ctrl-C or a stop request ends the loop at the next frame, so the stores close cleanly.
std::atomic<bool> stopRequested{false};

extern "C" void RequestStop(int) {
    stopRequested = true;
}

bool DisplayAvailable() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (driver && *driver) {
        return true;
    }
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

void RegisterScenes() {
    RegisterGameSceneComponents();
    RegisterPlaygroundScene();
    MenuLinks::Register();
    SocialLink::Register();
    RegisterEconomyComponents();
    InstallDraggableFileStore();
    FirstRunLink::Register();
    for (const char* scene : {"Start", "Loading", "Menu"}) {
        Engine::SceneData::Register(scene);
    }
}

// Opens what the game keeps on this machine; false (with the reason on stderr) when it cannot. The
// folder stays locked to this run until `lock` goes.
bool OpenUserData(const AppOptions& options, Engine::InstanceLock& lock) {
    const Engine::PlatformStatus folder = Engine::UserDataPaths::Initialise(options.dataDir);
    if (!folder.ok) {
        std::cerr << "wordrace: cannot use the user data folder: " << folder.message << "\n";
        return false;
    }
    const auto& root = Engine::UserDataPaths::Root();
    // Before anything is opened there: a second copy on the same folder would overwrite the
    // first one's profile with its own.
    const Engine::InstanceLock::Result locked = lock.Acquire(root / Engine::InstanceLock::kFileName);
    if (locked.outcome != Engine::InstanceLock::Outcome::Held) {
        std::cerr << "wordrace: the user data folder " << root.string() << " is " << locked.message
                  << (locked.outcome == Engine::InstanceLock::Outcome::Busy
                          ? "; close that one first, or give this one its own folder with --data-dir"
                          : "")
                  << "\n";
        return false;
    }
    Engine::Application::SetPersistentDataPath(root);
    if (Engine::UserDataPaths::CreateFolder(Engine::UserDataPaths::LogsFolder()).ok) {
        Engine::Logger::SetFile(Engine::UserDataPaths::LogFile());
    }
    // The profile keeps the social password here, never in the settings database.
    const Engine::PlatformStatus credentials = Engine::CredentialStore::Default().Open(root);
    if (!credentials.ok) {
        Engine::Logger::Warning("Credential store unavailable: " + credentials.message);
    }
    const Engine::PlatformStatus settings =
        Engine::StoredSettings::Default().Open(Engine::UserDataPaths::SettingsDatabase());
    if (!settings.ok) {
        std::cerr << "wordrace: cannot open the stored settings: " << settings.message << "\n";
        return false;
    }
    return true;
}

// The scenes --scene may open: every registered one but the start-up pair, which lead to the menu.
std::vector<std::string> OpenableScenes() {
    std::vector<std::string> names;
    for (const std::string& name : Engine::SceneManager::SceneNames()) {
        if (name != "Start" && name != "Loading") {
            names.push_back(name);
        }
    }
    return names;
}

std::string JoinNames(const std::vector<std::string>& names) {
    std::string joined;
    for (const std::string& name : names) {
        joined += (joined.empty() ? "" : ", ") + name;
    }
    return joined;
}

// A headless race run that sees no race end in this much game time is stuck (a race with its
// matchmaking, previews, clock and end screen takes a few minutes at most).
constexpr double kHeadlessRaceLimit = 900.0;

// The menu's home screen is up: its panel loaded and shown (what the player first sees of it).
bool HomeScreenShown() {
    const MenuManager* manager = MenuManager::ins();
    const UIMenu* menu = manager ? manager->uiMenu.Get() : nullptr;
    return menu && menu->Owner().ActiveInHierarchy() && !Utilities::Fader::OverlayColour().a;
}

// A fresh profile first meets the privacy policy in the menu scene; for the demo that is the menu
// reached too (nobody is there to accept it).
bool PolicyScreenShown() {
    const UIPolicy* policy = Engine::SceneManager::FindObjectOfType<UIPolicy>();
    return policy && policy->Owner().ActiveInHierarchy() && !Utilities::Fader::OverlayColour().a;
}

struct Loop {
    const AppOptions& options;
    Engine::Renderer* renderer = nullptr;  // nullptr when nothing is drawn
    std::unique_ptr<Engine::StatsPrinter> stats;
    Autoplayer autoplayer;
    double gameSeconds = 0.0;
    bool screenshotTaken = false;
    std::chrono::steady_clock::time_point previousFrame = std::chrono::steady_clock::now();
    bool reachedMenu = false;
    bool toldFirstFrame = false;
    bool toldMenuShown = false;
    bool toldHomeShown = false;
    bool catalogueChecked = false;
    bool sceneRequested = false;
    // headless race runs: game time of the last race end (or of the start)
    double lastRaceEndAt = 0.0;
    int racesSeen = 0;
    // the active scene at the last check, and the race count when the game scene was entered
    std::string previousScene;
    int racesAtEntry = 0;
    // races that have reached their end screen (headless: printed their result line)
    int racesReported = 0;
    // game seconds since the last race's line, while its uploads finish
    double afterLastRace = 0.0;
    static constexpr double kUploadWaitSeconds = 120.0;
    int exitCode = 0;

    explicit Loop(const AppOptions& o) : options(o), autoplayer(Autoplayer::PlanOf(o)) {
        if (o.stats) {
            stats = std::make_unique<Engine::StatsPrinter>();
        }
    }

    // One frame: input, the engine frame, drawing. False when the loop should end.
    bool Frame(float dt, bool pollEvents) {
        Engine::Input& input = Engine::Input::Main();
        input.BeginFrame();
        if (pollEvents) {
            SDL_Event event;
            while (SDL_PollEvent(&event)) {
                if (event.type == SDL_QUIT) {
                    Engine::Application::Quit();
                }
                if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F10 && !event.key.repeat) {
                    FirstRunLink::ConsoleKey();
                }
                if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11 && !event.key.repeat &&
                    renderer) {
                    Engine::Window& window = renderer->GetWindow();
                    window.SetFullscreen(!window.IsFullscreen());
                }
                input.Feed(event);
            }
        }
        if (renderer) {
            // The window's own size is the truth: a resize whose event went astray still reaches the
            // screens and the pointer.
            const glm::ivec2 size = renderer->ScreenSize();
            if (size.x > 0 && size.y > 0 && size != input.WindowSize()) {
                input.SetWindowSize(size.x, size.y);
            }
        }
        if (stopRequested && !Engine::Application::IsQuitting()) {
            Engine::Application::Quit();
        }
        if (!sceneRequested && Engine::SceneManager::ActiveSceneName() == "Menu") {
            // --scene, or --level without autoplay (which presses play itself): go on from the menu as
            // a button would, through the loading screen.
            if (!options.scene.empty()) {
                sceneRequested = true;
                Utilities::SceneLoader::Load(options.scene);
            } else if (options.level > 0 && !options.autoplay) {
                sceneRequested = true;
                const SettingsManager* manager = SettingsManager::ins();
                Utilities::SceneLoader::Load(manager ? manager->gameSettings.sceneGame : "Game");
            }
        }
        if (options.autoplay) {
            autoplayer.BeforeFrame(Engine::SceneManager::ActiveSceneName(), dt);
        }
        const auto started = std::chrono::steady_clock::now();
        Engine::Runtime::Step(dt);
        FirstRunLink::AfterFrame(options);
        gameSeconds += dt;
        Draw();
        if (stats) {
            // Windowed: the whole frame interval (what the player sees); headless: the work of the frame.
            const bool windowed = !options.headless;
            const auto from = windowed ? previousFrame : started;
            const auto until = windowed ? started : std::chrono::steady_clock::now();
            Engine::FrameStats frame = renderer ? renderer->LastFrameStats() : Engine::FrameStats{};
            frame.liveObjects = Engine::SceneManager::ActiveScene().ObjectCount() +
                                Engine::SceneManager::PersistentScene().ObjectCount();
            stats->OnFrame(std::chrono::duration<double>(until - from).count(), frame);
        }
        previousFrame = started;
        if (options.traceScenes && !toldMenuShown && Engine::SceneManager::ActiveSceneName() == "Menu" &&
            !Utilities::Fader::OverlayColour().a) {
            toldMenuShown = true;
            std::fprintf(stderr, "start: menu shown after %.3f s\n", SecondsSinceStart());
        }
        if (options.traceScenes && !toldHomeShown && HomeScreenShown()) {
            toldHomeShown = true;
            std::fprintf(stderr, "start: home screen shown after %.3f s\n", SecondsSinceStart());
        }
        if (!catalogueChecked && !Engine::SceneManager::ActiveSceneName().empty()) {
            // The start scene's catalogue has loaded by now; the game does not go on with broken
            // authored data.
            catalogueChecked = true;
            const DB* catalogue = Engine::SceneManager::FindObjectOfType<DB>(false);
            if (catalogue && !catalogue->problems.empty()) {
                for (const CatalogueProblem& problem : catalogue->problems) {
                    std::cerr << "wordrace: " << problem.ToString() << "\n";
                }
                std::cerr << "wordrace: the item catalogue is broken; the game cannot start\n";
                exitCode = 1;
                return false;
            }
        }
        if (options.demo && Engine::SceneManager::ActiveSceneName() == "Menu" &&
            !Utilities::Fader::OverlayColour().a && (HomeScreenShown() || PolicyScreenShown())) {
            reachedMenu = true;
            return false;
        }
        if ((options.headless || options.racesGiven) && racesReported >= options.races &&
            !AwaitingUploads(dt)) {
            return false;  // the run ends once its races' lines (and their uploads) are out
        }
        if (options.headless && (options.level > 0 || options.autoplay) && !CheckRaceProgress()) {
            exitCode = 1;
            return false;
        }
        if (options.autoplay && !autoplayer.Failure().empty()) {
            std::cerr << "wordrace: the autoplayer cannot go on: " << autoplayer.Failure() << "\n";
            exitCode = 1;
            return false;
        }
        if (options.headless && autoplayer.LeftRace() && Engine::SceneManager::ActiveSceneName() == "Menu" &&
            !Utilities::Fader::OverlayColour().a) {
            // Left the race through the exit screen and back on the menu. Not a result line: the race
            // has no end, and what it had scored is dropped.
            std::cerr << "wordrace: left the race of level " << autoplayer.LeftLevel()
                      << " with a race score of " << autoplayer.LeftScore() << "\n";
            return false;
        }
        if (options.seconds > 0.0 && gameSeconds + 1e-9 >= options.seconds) {
            return false;
        }
        if (!options.screenshot.empty() && screenshotTaken && options.seconds <= 0.0 && !options.demo) {
            return false;  // a screenshot run ends once the picture is saved
        }
        return !Engine::Runtime::QuitRequested();
    }

    // After the last race: whether the end screen's score and game status are still to go out or
    // under way. Bounded, so a run never hangs on the network.
    bool AwaitingUploads(float dt) {
        afterLastRace += dt;
        if (afterLastRace > kUploadWaitSeconds) {
            return false;
        }
        const auto* social = Vemra::SocialApi::VemraSocial::ins();
        const bool expected =
            social && social->isAuthenticated && SocialLink::UploadsStarted() < racesReported;
        return expected || SocialLink::UploadsPending() > 0;
    }

    // Headless race runs end by themselves; false (with the reason on stderr) when this one cannot.
    bool CheckRaceProgress() {
        const std::string scene = Engine::SceneManager::ActiveSceneName();
        if (racesReported != racesSeen) {
            racesSeen = racesReported;
            lastRaceEndAt = gameSeconds;
        }
        const SettingsManager* manager = SettingsManager::ins();
        const std::string gameScene = manager ? manager->gameSettings.sceneGame : "Game";
        if (scene != previousScene) {
            if (scene == gameScene) {
                racesAtEntry = racesReported;
            } else if (previousScene == gameScene && racesReported == racesAtEntry &&
                       !autoplayer.LeftRace()) {
                // Out of the game scene with no race ended and nobody pressing exit: it gave up.
                std::cerr << "wordrace: the race could not be played and the game went back to " << scene
                          << " (the log says why)\n";
                return false;
            }
            previousScene = scene;
        }
        if (gameSeconds - lastRaceEndAt > kHeadlessRaceLimit) {
            std::cerr << "wordrace: no race ended in " << kHeadlessRaceLimit
                      << " s of game time; the run cannot make progress (in scene " << scene << ")\n";
            return false;
        }
        return true;
    }

    void Draw() {
        // Effects run on game time, so a paused game holds them too.
        if (Engine::Renderer* current = Engine::RenderContext::Current()) {
            current->Particles().Update(Engine::Time::DeltaTime());
        }
        if (!renderer) {
            // Nothing is drawn, but the UI still lays out as the draw pass would, so presses land.
            Engine::UI::UISystem::UpdateLayout();
            return;
        }
        renderer->BeginFrame();
        PlayAreaBackdrop::Draw(renderer->ScreenCanvas(), glm::vec2(renderer->ScreenSize()), gameSeconds);
        Engine::UI::UISystem::Draw(renderer->ScreenCanvas());
        renderer->SetFaderColour(Utilities::Fader::OverlayColour());
        renderer->EndFrame();
        if (!options.screenshot.empty() && !screenshotTaken && gameSeconds >= options.screenshotAfter) {
            screenshotTaken = true;
            const Engine::RenderStatus saved = renderer->SaveScreenshot(options.screenshot);
            if (!saved.ok) {
                std::cerr << "wordrace: screenshot failed: " << saved.message << "\n";
                exitCode = 1;
            }
        }
        renderer->Present();
        if (options.traceScenes && !toldFirstFrame) {
            toldFirstFrame = true;
            std::fprintf(stderr, "start: first frame after %.3f s\n", SecondsSinceStart());
        }
    }
};

}  // namespace

int main(int argc, char** argv) {
    const ParseResult parsed = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        std::cerr << "wordrace: " << parsed.error << "\nTry 'wordrace --help' for the options.\n";
        return 2;
    }
    AppOptions options = parsed.options;
    if (options.help) {
        std::cout << UsageText();
        return 0;
    }
    if (options.version) {
        std::cout << "wordrace " << WR_VERSION << "\n";
        return 0;
    }

    // The engine names no product: the window title, the user data folder, the keyring entries and the
    // HTTP user agent come from here.
    Engine::AppIdentity::Set({"Word Race", "wordrace", WR_VERSION});
    // An installed copy reads its assets beside its executable; a build-tree run reads the source tree.
    Engine::AssetRoot::SetInstalledLocation(WR_INSTALLED_ASSETS);
    // The screens, the camera and the pile's walls keep a phone's shape in any window.
    Engine::PlayArea::SetEnabled(true);
    RegisterScenes();
    if (!options.scene.empty()) {
        const std::vector<std::string> scenes = OpenableScenes();
        if (std::find(scenes.begin(), scenes.end(), options.scene) == scenes.end()) {
            std::cerr << "wordrace: option --scene needs one of " << JoinNames(scenes) << ", got '"
                      << options.scene << "'\nTry 'wordrace --help' for the options.\n";
            return 2;
        }
    }
    // The profile's level must lie in the table: --level is checked against it, and a stored level
    // outside it is moved into it as the profile loads.
    const int levelCount = static_cast<int>(JsonLoader::Load<Level>(LevelData::kResourceName).size());
    if (options.level > 0 && levelCount == 0) {
        std::cerr << "wordrace: option --level cannot be used: the levels table could not be read\n";
        return 1;
    }
    if (options.level > levelCount) {
        std::cerr << "wordrace: option --level needs a level from 1 to " << levelCount << ", got "
                  << options.level << "\nTry 'wordrace --help' for the options.\n";
        return 2;
    }
    Engine::InstanceLock dataLock;
    if (!OpenUserData(options, dataLock)) {
        return 1;
    }
    Engine::Logger::Info("Assets from " + Engine::AssetRoot::Get().string());
    Player::SetLevelCount(levelCount);
    Engine::Localization::Main().Start();
    // The social request layer reads its token, device id, language and server settings from here on.
    Vemra::SocialApi::PlatformWiring::Connect();
    SocialLink::Install();
    FirstRunLink::Install(options);
    Player::ins();  // loads the profile (or starts a fresh one) before any scene reads it
    if (options.level > 0) {
        // --level moves the profile to that level: the race reads the profile's level throughout
        // (the bot's difficulty, the rewards, the next level), so the jump is made there.
        Player::ins().SetLevel(options.level);
    }
    if (options.seed) {
        Engine::Random::Default().Seed(*options.seed);
    }
    if (options.headless) {
        MenuLinks::ReportChests();
        // Headless runs step a fixed frame whatever the machine's speed, so a scene is prepared whole in
        // one frame: a wall-time budget would make the number of loading frames, and with it the rest of
        // a seeded run, depend on the machine's load.
        Engine::SceneManager::SetPreparationBudget(3600.0);
    }

    if (options.traceScenes) {
        Engine::SceneManager::AddActivatedListener(
            [](const std::string& name) { std::fprintf(stderr, "scene: %s\n", name.c_str()); });
    }

    // A window when there is a display; a screenshot also needs one, offscreen if nothing else.
    Engine::Renderer renderer;
    bool drawing = !options.headless || !options.screenshot.empty();
    if (!options.headless && !DisplayAvailable()) {
        std::cerr << "wordrace: no display found; a display is needed to play. Running headless.\n";
        options.headless = true;
        drawing = !options.screenshot.empty();
    }
    if (drawing) {
        if (options.headless && !DisplayAvailable()) {
            setenv("SDL_VIDEODRIVER", "offscreen", 0);
        }
        Engine::RendererConfig config;
        config.window.hidden = options.headless;
        config.window.fullscreen = options.fullscreen;
        const Engine::RenderStatus opened = renderer.Init(config);
        if (!opened.ok) {
            std::cerr << "wordrace: cannot open a window (" << opened.message << "); running headless.\n";
            options.headless = true;
            drawing = false;
            if (!options.screenshot.empty()) {
                std::cerr << "wordrace: no screenshot without a window\n";
            }
        }
    }
    if (options.traceObjects && !drawing) {
        // Nothing is drawn, but the scene's drawn instances and particles are still kept, so what a
        // scene leaves behind is counted as a window would show it.
        Engine::RendererConfig config;
        config.headless = true;
        config.window.width = kHeadlessWidth;
        config.window.height = kHeadlessHeight;
        if (const Engine::RenderStatus opened = renderer.Init(config); !opened.ok) {
            std::cerr << "wordrace: --trace-objects cannot count drawn instances: " << opened.message << "\n";
        }
    }
    Engine::Input& input = Engine::Input::Main();
    if (drawing) {
        const glm::ivec2 size = renderer.ScreenSize();
        input.SetWindowSize(size.x, size.y);
    } else {
        input.SetWindowSize(kHeadlessWidth, kHeadlessHeight);
    }

    std::signal(SIGINT, RequestStop);
    std::signal(SIGTERM, RequestStop);
    // Scene objects (cubes, camera) draw through the renderer the loop drives.
    const bool counting = options.traceObjects && renderer.IsReady();
    Engine::RenderContext::Attach(drawing || counting ? &renderer : nullptr);
    // Effects belong to the scene that started them.
    Engine::SceneManager::AddActivatedListener(
        [&renderer](const std::string&) { renderer.Particles().Clear(); });
    if (options.traceObjects) {
        Engine::SceneManager::AddActivatedListener([&renderer](const std::string& name) {
            std::size_t objects = 0;
            for (const Engine::Scene* scene : Engine::SceneManager::LoadedScenes()) {
                objects += scene->ObjectCount();
            }
            std::fprintf(stderr,
                         "objects: %s %zu objects, %zu instances, %zu particles, %zu world canvases\n",
                         name.c_str(), objects, renderer.InstanceCount(),
                         renderer.Particles().Particles().size(), renderer.WorldCanvasCount());
        });
    }
    // Headless runs open no output at all: voices keep their clips' time without one, and closing even
    // SDL's dummy output waits for its mixing thread at exit.
    if (!options.headless) {
        if (const Engine::AudioDevice::Status audio = Engine::AudioDevice::Open(); !audio.ok) {
            Engine::Logger::Warning(audio.error + "; the game runs silent");
        }
    }

    Loop loop(options);
    loop.renderer = drawing ? &renderer : nullptr;
    // One line per race on stdout, in a window too, so scripts can follow a long run race by race. The
    // autoplayer learns that the coming end screen belongs to the race that just ended.
    RaceScene::onRaceEnd = [&loop](const RaceResult& result) {
        std::cout << RaceResultLine(result) << std::endl;
        ++loop.racesReported;
        loop.autoplayer.OnRaceEnded();
    };
    Engine::SceneManager::LoadScene("Start");

    if (options.headless) {
        // Bounded runs (--seconds, --demo) go as fast as the machine allows; an open-ended one keeps to
        // real time instead of spinning a core.
        // A race (--level or --autoplay) ends the run by itself, so it also goes at full speed.
        const bool endsByItself = options.demo || options.level > 0 || options.autoplay;
        const bool paced = options.seconds <= 0.0 && !endsByItself;
        auto next = std::chrono::steady_clock::now();
        while (loop.Frame(kFixedStep, drawing)) {
            if (paced) {
                next += std::chrono::microseconds(16667);
                std::this_thread::sleep_until(next);
            }
        }
    } else {
        auto last = std::chrono::steady_clock::now();
        while (true) {
            const auto now = std::chrono::steady_clock::now();
            const float dt = std::chrono::duration<float>(now - last).count();
            last = now;
            if (!loop.Frame(dt, true)) {
                break;
            }
            Engine::Runtime::WaitForTargetFrame();
        }
    }

    if (loop.stats) {
        // Short runs end before the first once-a-second line.
        if (const std::string summary = loop.stats->Summary(); !summary.empty()) {
            std::cerr << summary << "\n";
        }
    }
    int exitCode = loop.exitCode;
    if (options.demo && !loop.reachedMenu) {
        std::cerr << "wordrace: the demo did not reach the menu\n";
        exitCode = 1;
    }
    if (!options.screenshot.empty() && drawing && !loop.screenshotTaken) {
        std::cerr << "wordrace: the run ended before the screenshot time\n";
        exitCode = 1;
    }
    Engine::Application::Quit();
    RaceScene::onRaceEnd = nullptr;
    Engine::Runtime::Reset();
    Engine::HttpClient::Main().Shutdown();
    Engine::RenderContext::Attach(nullptr);
    Engine::AudioDevice::Close();
    renderer.Shutdown();
    Engine::CredentialStore::Default().Close();
    Engine::StoredSettings::Default().Close();
    Engine::Logger::CloseFile();
    return exitCode;
}
