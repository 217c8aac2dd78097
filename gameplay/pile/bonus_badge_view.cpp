/*
 * Copies the score manager's bonus ring and text into two child widgets, found by name in Awake
 * and refreshed on enable and in each LateUpdate.
 */
#include "gameplay/pile/bonus_badge_view.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "gameplay/word/score_manager.h"

float BonusBadgeView::RingFill(float managerRing) {
    return std::clamp(managerRing / ScoreManager::kRingStart, 0.0f, 1.0f);
}

void BonusBadgeView::Awake() {
    for (Engine::UI::Image* image : Owner().GetComponentsInChildren<Engine::UI::Image>(true)) {
        if (image->Owner().name == "bonusRadialSlider") {
            ring = image;
        }
    }
    // If several children share the name, the last one found is kept.
    for (Engine::UI::Text* text : Owner().GetComponentsInChildren<Engine::UI::Text>(true)) {
        if (text->Owner().name == "bonusValueText") {
            valueText = text;
        }
    }
}

void BonusBadgeView::Refresh() {
    const ScoreManager* score = ScoreManager::ins();
    // Without a manager the badge keeps what it last showed; a missing widget is skipped without
    // affecting the other.
    if (!score) {
        return;
    }
    if (Engine::UI::Image* image = ring.Get()) {
        image->SetFillAmount(RingFill(score->bonusRadialFill));
    }
    if (Engine::UI::Text* text = valueText.Get()) {
        text->SetText(score->bonusValueText);
    }
}
