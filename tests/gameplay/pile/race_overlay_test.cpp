/*
 * Sets state on the score manager, the word canvas and the level manager, then reads back what the
 * objects of the instantiated race overlay show. SetUp builds the overlay with a score manager and
 * a canvas beside it; the preview test adds its own level manager. Texts, fills and caption flags
 * reach the overlay during a frame, so a Frame() has to stand between a write and its check.
 * Showing or resetting the bonus badge is different: it takes effect within the call.
 */
#include <gtest/gtest.h>

#include "engine/assets/prefabs.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_components.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/pile/bonus_badge_view.h"
#include "gameplay/session/race_components.h"
#include "gameplay/word/score_manager.h"
#include "gameplay/word/word_canvas.h"
#include "playground_fixture.h"
#include "progress/catalogue/localized_text.h"

// The race overlay shows what the score manager and the word bar hold: the bonus badge with its
// multiplier and ring, and the caption between words.
namespace {

class RaceOverlayTest : public PlaygroundTest {
protected:
    // The component types and the text terms are registered before the prefab is instantiated,
    // because the overlay is built from them. A failed assert here keeps the test body from
    // running.
    void SetUp() override {
        PlaygroundTest::SetUp();
        Engine::UI::RegisterUIComponents();
        RegisterRaceComponents();
        LocalizedText::Register();  // the overlay's fixed texts come from the term table
        overlay = Engine::Prefabs::Instantiate("Game/RaceOverlay");
        ASSERT_NE(overlay, nullptr);
        score = &Engine::Object::Create("ScoreManager").AddComponent<ScoreManager>();
        canvas = &Engine::Object::Create("WordCanvas").AddComponent<WordCanvas>();
        // One frame with untouched state, so a test starts from an overlay that has already been
        // updated once.
        Frame();
    }
    // Returns the first component of type T under the overlay whose owner has this name. The
    // result is null when nothing matches, so assert it before use.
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
    // The ring shows bonusRadialFill divided by kRingStart: the start value gives a fill of 1.0, a
    // quarter of it gives 0.25.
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
    // No frame follows, so the reset itself has to hide the badge.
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

TEST_F(RaceOverlayTest, ThePreviewShowsTheLevelManagersCaptionCountdownAndRing) {
    // The level manager is created after the overlay, which therefore has to pick it up later than
    // its own creation.
    LevelManager& level = Engine::Object::Create("LevelManager").AddComponent<LevelManager>();
    Engine::Object* word = Engine::SceneManager::FindObject("loadingWordText", true);
    Engine::Object* timer = Engine::SceneManager::FindObject("loadingTimerText", true);
    Engine::Object* slider = Engine::SceneManager::FindObject("loadingSlider", true);
    ASSERT_TRUE(word && timer && slider);
    Frame();
    EXPECT_FALSE(word->ActiveSelf() || timer->ActiveSelf() || slider->ActiveSelf());

    level.loadingWordText = "Word 1";
    level.loadingWordTextVisible = true;
    level.loadingTimerText = "2";
    level.loadingTimerVisible = true;
    level.loadingSliderVisible = true;
    // This fill is shown as it is, 2/3 for 2/3, unlike the bonus ring with its division.
    level.loadingRadialFill = 2.0f / 3.0f;
    Frame();
    ASSERT_TRUE(word->ActiveSelf() && timer->ActiveSelf() && slider->ActiveSelf());
    EXPECT_EQ(word->GetComponentInChildren<Engine::UI::Text>(true)->text, "Word 1");
    EXPECT_EQ(timer->GetComponentInChildren<Engine::UI::Text>(true)->text, "2");
    EXPECT_FLOAT_EQ(slider->GetComponent<Engine::UI::Image>()->fillAmount, 2.0f / 3.0f);

    // the clue: its caption alone
    level.loadingWordText = "Clue";
    // Each part has a flag of its own; the caption's is still true from above, so it stays while
    // the other two go.
    level.loadingTimerVisible = false;
    level.loadingSliderVisible = false;
    Frame();
    EXPECT_EQ(word->GetComponentInChildren<Engine::UI::Text>(true)->text, "Clue");
    EXPECT_FALSE(timer->ActiveSelf() || slider->ActiveSelf());
}
