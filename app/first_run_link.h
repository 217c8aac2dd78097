#pragma once

struct AppOptions;

// The game's use of the first-run and settings screens: their components, the menu's hooks to the
// settings panel, the testers' console (F10 or --console) and whether connections are watched.
class FirstRunLink {
public:
    // Registers the components scene and panel data name.
    static void Register();
    // Connects the hooks; call once before the first scene loads.
    static void Install(const AppOptions& options);
    // Each frame after the engine's step: opens the console once for --console, as soon as a scene
    // with a UI manager is up and its fade is done.
    static void AfterFrame(const AppOptions& options);
    // The F10 key.
    static void ConsoleKey();
};
