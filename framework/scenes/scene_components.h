#pragma once

namespace Utilities {

// Registers the scene components of the framework with the component registry, so scene files can
// name them: "LoadingScreen", "LoadSceneStart", "ChangeScene", "DontDestroy", "SelfDestroy",
// "LoadingEffect", "Fader", "SettingsManager".
void RegisterSceneComponents();

}  // namespace Utilities
