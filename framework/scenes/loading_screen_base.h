#pragma once

#include <string>

#include "engine/core/async_operation.h"
#include "engine/core/routine.h"
#include "framework/core/mono_base.h"

namespace Utilities {

// The loading scene's screen: fades in, loads SceneLoader::targetScene in the background while it shows
// a bar (0..1) and a percentage, then fades out and lets the target scene activate.
class LoadingScreenBase : public MonoBase {
public:
    // what the bar and the percentage text show now
    float progressBar = 0.0f;
    std::string percentLoaded;
    // waits before the load starts and after it has reached 100 %, in seconds
    float fakeDelayBeforeStart = 0.0f;
    float fakeDelayAfterLoad = 0.0f;
    // the 100 % state has been shown
    bool progressCompleted = false;
    // the fade that reveals this screen has begun (it is skipped when the target is ready first)
    bool revealStarted = false;

    static constexpr const char* kNoSceneError = "No scene to Load!!!";
    static constexpr float kFadeInDelay = 0.1f;

    // Bar value for a load progress: clamp(progress / 0.9, 0, 1).
    static float BarFor(float loadProgress);
    // The percentage text of a bar value: bar × 100 rounded half to even, then "%".
    static std::string PercentText(float bar);

    void Start() override;
    void Deserialize(const nlohmann::json& fields) override;

protected:
    // Shows a bar value (subclasses with controls also update them).
    virtual void ShowProgress(float bar);
    Engine::Routine StartLoad();
    // Lets the held-back target activate, then fades the screen in on it.
    static void ActivateThenReveal(Engine::AsyncOperation& load);
};

}  // namespace Utilities
