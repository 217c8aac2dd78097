#pragma once

#include <filesystem>
#include <functional>

namespace Engine {

// Process-wide application state: quitting, pause, frame-rate target, data folder.
class Application {
public:
    // Broadcasts OnApplicationQuit to every awake component and the quit listeners (once), sets
    // IsQuitting and asks the loop to stop (Runtime::QuitRequested).
    static void Quit();
    static bool IsQuitting();
    // Listeners run at Quit before the components are told; returns an id.
    static int AddQuitListener(std::function<void()> listener);
    static void RemoveQuitListener(int id);

    // Broadcasts OnApplicationPause(paused) to every awake component when the state changes.
    static void SetPaused(bool paused);
    static bool IsPaused();

    // Frames per second the windowed loop aims at; -1 = unlimited. Headless fixed stepping ignores it.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int fps);

    // Folder for user data (set by the app from --data-dir or the XDG data folder).
    static const std::filesystem::path& PersistentDataPath();
    static void SetPersistentDataPath(std::filesystem::path path);

private:
    friend class Runtime;
    static void Reset();
};

}  // namespace Engine
