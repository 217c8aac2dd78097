#include <gtest/gtest.h>

#include "engine/assets/prefabs.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_components.h"
#include "gameplay/pile/bonus_badge_view.h"
#include "gameplay/session/race_components.h"
#include "gameplay/word/score_manager.h"
#include "gameplay/word/word_canvas.h"
#include "playground_fixture.h"

// The race overlay shows what the score manager and the word bar hold: the bonus badge with its
// multiplier and ring, and the caption between words.
namespace {

class RaceOverlayTest : public PlaygroundTest {
protected:
    void SetUp() override {
        PlaygroundTest::SetUp();
        Engine::UI::RegisterUIComponents();
        RegisterRaceComponents();
        overlay = Engine::Prefabs::Instantiate("Game/RaceOverlay");
        ASSERT_NE(overlay, nullptr);
        score = &Engine::Object::Create("ScoreManager").AddComponent<ScoreManager>();
        canvas = &Engine::Object::Create("WordCanvas").AddComponent<WordCanvas>();
        Frame();
    }
    template <class T>
    T* Named(const char* name) {
        for (T* part : overlay->GetComponentsInChildren<T>(true)) {
            if (part->Owner().name == name) {
                return part;
            }
        }
        return nullptr;
    }
    Engine::Object* overlay = nullptr;
    ScoreManager* score = nullptr;
    WordCanvas* canvas = nullptr;
};

TEST_F(RaceOverlayTest, TheScoreManagerShowsItsBadgeWithTheMultiplierAndADrainingRing) {
    Engine::Object* badge = Engine::SceneManager::FindObject("bonus", true);
    ASSERT_NE(badge, nullptr);
    EXPECT_FALSE(badge->ActiveSelf());
    score->bonusValueText = "X4";
    score->bonusRadialFill = ScoreManager::kRingStart;
    score->SetBadgeVisible(true);
    EXPECT_TRUE(badge->ActiveInHierarchy());
    EXPECT_TRUE(score->BadgeVisible());
    Frame();
    const auto* ring = Named<Engine::UI::Image>("bonusRadialSlider");
    const auto* value = Named<Engine::UI::Text>("bonusValueText");
    ASSERT_NE(ring, nullptr);
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->text, "X4");
    EXPECT_FLOAT_EQ(ring->fillAmount, 1.0f);
    score->bonusRadialFill = ScoreManager::kRingStart / 4.0f;
    Frame();
    EXPECT_FLOAT_EQ(ring->fillAmount, 0.25f);
    score->ResetBonus();
    EXPECT_FALSE(badge->ActiveSelf());
}

TEST_F(RaceOverlayTest, TheCaptionBetweenWordsFollowsTheWordBar) {
    Engine::Object* caption = Engine::SceneManager::FindObject("whichWordText", true);
    ASSERT_NE(caption, nullptr);
    EXPECT_FALSE(caption->ActiveSelf());
    canvas->whichWordText = "Word 2";
    canvas->whichWordTextVisible = true;
    Frame();
    EXPECT_TRUE(caption->ActiveSelf());
    const auto* text = caption->GetComponentInChildren<Engine::UI::Text>(true);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, "Word 2");
    canvas->whichWordTextVisible = false;
    Frame();
    EXPECT_FALSE(caption->ActiveSelf());
}

}  // namespace
