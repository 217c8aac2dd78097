#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// What the autoplayer presses on the end screen to go on to the next race.
enum class AutoplayEnd { Home, Replay, Next };

// "home", "replay" or "next".
const char* AutoplayEndName(AutoplayEnd end);

// What the command line asked for.
struct AppOptions {
    bool help = false;
    bool version = false;
    bool headless = false;
    // fill the display instead of opening a window (F11 switches while playing)
    bool fullscreen = false;
    // stop after this many seconds (game time when headless, wall time in a window); 0 = run on
    double seconds = 0.0;
    std::optional<std::filesystem::path> dataDir;
    bool traceScenes = false;
    // print what is alive (objects, drawn instances, particles) each time a scene becomes active
    bool traceObjects = false;
    bool demo = false;
    bool stats = false;
    // open the testers' console once the first screen with a UI is up (F10 opens it any time)
    bool console = false;
    std::filesystem::path screenshot;
    double screenshotAfter = 1.0;
    // 0 = the profile's level
    int level = 0;
    bool autoplay = false;
    // the reaction time of the autoplayer, seconds
    double autoplayDelay = 0.6;
    // the end screen's button the autoplayer presses to go on
    AutoplayEnd autoplayEnd = AutoplayEnd::Next;
    // the autoplayer leaves the pile of this many first races alone (it still presses the screens)
    int autoplayIdleRaces = 0;
    // seconds after the race screen opens at which the autoplayer leaves through "UIExitGame"
    std::optional<double> autoplayExitAfter;
    // a headless run ends after this many races have printed their result line, a windowed one only
    // when --races was given
    int races = 1;
    bool racesGiven = false;
    // seeds the game's random source (cube places, bots, made-up numbers); none = the built-in seed
    std::optional<std::uint64_t> seed;
    // open this scene straight after start-up instead of the menu (e.g. "Playground"); empty = menu
    std::string scene;
};

struct ParseResult {
    AppOptions options;
    // empty when the command line was good
    std::string error;
};

ParseResult ParseCommandLine(const std::vector<std::string>& arguments);
std::string UsageText();
