#include "framework/scenes/loading_screen_base.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/scene_manager.h"
#include "framework/core/log.h"
#include "framework/core/mono_extensions.h"
#include "framework/core/settings_manager_base.h"
#include "framework/scenes/fader.h"
#include "framework/scenes/scene_loader.h"

namespace Utilities {

namespace {
// A held-back load waits at this progress for its activation.
constexpr float kActivationPoint = 0.9f;

bool LoadingFade() {
    const SettingsManagerBase* manager = SettingsManagerBase::ins();
    return manager ? manager->settings.LoadingFade : SettingsBase{}.LoadingFade;
}
}  // namespace

float LoadingScreenBase::BarFor(float loadProgress) {
    return std::clamp(loadProgress / kActivationPoint, 0.0f, 1.0f);
}

std::string LoadingScreenBase::PercentText(float bar) {
    // nearbyint rounds halves to the even neighbour in the default rounding mode.
    const double percent = std::nearbyint(static_cast<double>(bar) * 100.0);
    return std::to_string(static_cast<int>(percent)) + "%";
}

void LoadingScreenBase::Deserialize(const nlohmann::json& fields) {
    MonoBase::Deserialize(fields);
    const auto seconds = [&](const char* key, float& field) {
        if (const auto it = fields.find(key); it != fields.end() && it->is_number()) {
            field = std::max(0.0f, it->get<float>());
        }
    };
    seconds("fakeDelayBeforeStart", fakeDelayBeforeStart);
    seconds("fakeDelayAfterLoad", fakeDelayAfterLoad);
}

void LoadingScreenBase::ShowProgress(float bar) {
    progressBar = bar;
    percentLoaded = PercentText(bar);
}

void LoadingScreenBase::Start() {
    progressCompleted = false;
    revealStarted = false;
    if (LoadingFade()) {
        MonoExtensions::Coroutine(
            *this,
            [this] {
                if (progressCompleted && !revealStarted) {
                    return;  // the target is ready behind black: the screen is never revealed
                }
                revealStarted = true;
                if (Fader* fader = Fader::ins()) {
                    fader->FadeOut(SceneLoader::kFadeSeconds);
                }
            },
            kFadeInDelay);
    }
    ShowProgress(0.0f);
    if (SceneLoader::targetScene.empty()) {
        Log::Error(kNoSceneError);
        return;
    }
    StartCoroutine(StartLoad());
}

void LoadingScreenBase::ActivateThenReveal(Engine::AsyncOperation& load) {
    load.allowSceneActivation = true;
    // The fade out starts once the target is active, so the loading screen is not seen again.
    load.OnCompleted([] {
        if (Fader* fader = Fader::ins()) {
            fader->FadeOut(SceneLoader::kFadeSeconds);
        }
    });
}

Engine::Routine LoadingScreenBase::StartLoad() {
    co_await Engine::WaitForSeconds(fakeDelayBeforeStart);
    const std::shared_ptr<Engine::AsyncOperation> load =
        Engine::SceneManager::LoadSceneAsync(SceneLoader::targetScene);
    if (!load) {
        co_return;  // unknown scene: the scene manager has logged it; the player stays here
    }
    load->allowSceneActivation = false;
    while (!load->IsDone()) {
        if (!progressCompleted) {
            ShowProgress(BarFor(load->Progress()));
        }
        if (load->Progress() >= kActivationPoint && !progressCompleted) {
            progressCompleted = true;
            ShowProgress(1.0f);
            co_await Engine::NextFrame();
            co_await Engine::WaitForSeconds(fakeDelayAfterLoad);
            Fader* fader = LoadingFade() ? Fader::ins() : nullptr;
            if (fader && !revealStarted) {
                // Ready before the screen was ever revealed: it is still black, where the fade to black
                // would end, so the target activates now and only the fade into it remains.
                ActivateThenReveal(*load);
            } else if (fader) {
                // A fade to black started over the reveal would replace the reveal's completion, or the
                // reveal would replace the fade's (and the target would never activate): one at a time.
                co_await Engine::WaitUntil([] {
                    const Fader* current = Fader::ins();
                    return !current || !current->IsFading();
                });
                if (Fader* current = Fader::ins()) {
                    current->FadeIn(SceneLoader::kFadeSeconds, [load] { ActivateThenReveal(*load); });
                } else {
                    load->allowSceneActivation = true;
                }
            } else {
                load->allowSceneActivation = true;
            }
        }
        co_await Engine::NextFrame();
    }
}

}  // namespace Utilities
