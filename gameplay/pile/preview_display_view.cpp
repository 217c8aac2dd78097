/*
 * Copies the level manager's preview state onto four child objects and the texts and image beneath
 * them. Awake finds the targets once, then Refresh runs on enabling and in each LateUpdate, so
 * nothing is stored here about what the level last asked for.
 */
#include "gameplay/pile/preview_display_view.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "gameplay/level/level_manager.h"

namespace {

// Calls SetActive only when the object's own flag differs, so the refresh each frame does not
// switch objects that are already right. A null object is skipped.
void Show(Engine::Object* object, bool shown) {
    if (object && object->ActiveSelf() != shown) {
        object->SetActive(shown);
    }
}

}  // namespace

void PreviewDisplayView::Awake() {
    Engine::Object& root = Owner();
    background = root.FindChild("loadingBackground");
    wordHolder = root.FindChild("loadingWordText");
    if (wordHolder) {
        wordText = wordHolder->GetComponentInChildren<Engine::UI::Text>(true);
    }
    timerHolder = root.FindChild("loadingTimerText");
    if (timerHolder) {
        timerText = timerHolder->GetComponentInChildren<Engine::UI::Text>(true);
    }
    sliderHolder = root.FindChild("loadingSlider");
    if (sliderHolder) {
        slider = sliderHolder->GetComponentInChildren<Engine::UI::Image>(true);
    }
}

void PreviewDisplayView::Refresh() {
    const LevelManager* level = LevelManager::ins();
    // Without a level manager all four parts are hidden, so a caption or countdown from an earlier
    // level cannot linger.
    if (!level) {
        Show(background.Get(), false);
        Show(wordHolder.Get(), false);
        Show(timerHolder.Get(), false);
        Show(sliderHolder.Get(), false);
        return;
    }
    Show(background.Get(), level->loadingBackgroundVisible);
    Show(wordHolder.Get(), level->loadingWordTextVisible);
    // Content is written only while its part is shown. A hidden text may be out of date, but it is
    // rewritten in the same call that shows it again.
    if (level->loadingWordTextVisible && wordText) {
        wordText->SetText(level->loadingWordText);
    }
    Show(timerHolder.Get(), level->loadingTimerVisible);
    if (level->loadingTimerVisible && timerText) {
        timerText->SetText(level->loadingTimerText);
    }
    Show(sliderHolder.Get(), level->loadingSliderVisible);
    if (level->loadingSliderVisible && slider) {
        slider->SetFillAmount(level->loadingRadialFill);
    }
}
