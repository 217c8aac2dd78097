#pragma once

#include <string>
#include <string_view>

namespace Utilities {

// Scene changes through the loading scene, with fades. State is process-wide and survives scene changes.
class SceneLoader {
public:
    // the loading scene of the last Load
    static inline std::string loadingScene = "Loading";
    // what the loading screen must load next
    static inline std::string targetScene;

    static constexpr float kFadeSeconds = 0.4f;

    // Changes to `sceneName` through the loading scene `loadingScreen` (empty: the settings'
    // LoadingScreen). With LoadingFade the screen fades to black first; a later Load during that fade
    // replaces the earlier one.
    static void Load(std::string_view sceneName, std::string_view loadingScreen = {});
};

}  // namespace Utilities
