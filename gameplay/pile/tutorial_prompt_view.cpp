/*
 * Looks the prompt child up once, then in OnEnable and LateUpdate matches its active state to the
 * tutorial hand's visibility; with no level or no hand it is hidden.
 */
#include "gameplay/pile/tutorial_prompt_view.h"

#include "gameplay/level/level_manager.h"

void TutorialPromptView::Awake() {
    prompt = Owner().FindChild("TutorialPrompt");
}

void TutorialPromptView::Refresh() {
    Engine::Object* shownObject = prompt.Get();
    if (!shownObject) {
        return;
    }
    const LevelManager* level = LevelManager::ins();
    const Engine::Object* hand = level ? level->tutorialHandGO.Get() : nullptr;
    const bool shown = hand && hand->ActiveInHierarchy();
    if (shownObject->ActiveSelf() != shown) {
        shownObject->SetActive(shown);
    }
}
