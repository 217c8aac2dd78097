/*
 * Plays the arranging of the race's buttons through the user interface itself: OpenRace shows a
 * new race screen, Tap and Drag send input, and Drawn reads back where a button ended up. The
 * layout has to survive the release of the panels between races. For the same reason, pointers
 * into a panel are good only until the next OpenRace and are looked up again after it.
 */
#include <optional>

#include "engine/ui/button.h"
#include "framework/ui/ui_draggable_edit_bar.h"
#include "framework/ui/ui_draggable_manager.h"
#include "gameplay/screens/screens_fixture.h"
#include "gameplay/screens/ui_game.h"
#include "progress/settings/ui_settings.h"

namespace {

// The race screen's booster bar arranged by the player: edit mode, a drag through the pointer, done and
// reset on the screen's own bar, and the next race.
class ArrangeLayoutTest : public ScreensFixture {
protected:
    Engine::Object& OpenRace() {
        // The old panels go first, with a frame to let that happen, so the race does not simply
        // continue on the screen already open.
        ui->ReleasePanels();
        Frame();
        adapter.ShowGame();
        Wait(1.0);
        UIGame* game = Screen<UIGame>("UIGame");
        EXPECT_NE(game, nullptr);
        return game->Owner();
    }
    static Engine::Rect Drawn(const Engine::Object& object) {
        // Layout is brought up to date first, since a button moved in this frame could otherwise
        // report its old place. The object must have a screen rectangle, because the result is
        // dereferenced unchecked.
        Engine::UI::UISystem::UpdateLayout();
        return *Engine::UI::UISystem::ScreenRect(object);
    }
    // Each event gets a frame of its own, so press, moves and release are not merged into one. The
    // release happens at the last point of the path, or at the start if the path is empty.
    static void Drag(glm::vec2 from, std::initializer_list<glm::vec2> path) {
        Engine::Input::Main().InjectPointerDown(from);
        Frame();
        glm::vec2 at = from;
        for (glm::vec2 point : path) {
            at = point;
            Engine::Input::Main().InjectPointerMove(at);
            Frame();
        }
        Engine::Input::Main().InjectPointerUp(at);
        Frame();
    }
};

TEST_F(ArrangeLayoutTest,
       ABoosterDraggedPastTheRightEdgePinsThereDoneKeepsItForTheNextRaceAndResetBringsItBack) {
    UseLevel(1);
    SettingsManager::ins()->hintToken = 1;
    Engine::Object* panel = &OpenRace();
    Engine::Object* hint = ScreenParts::FindNamed(*panel, "hintSkillButton");
    ASSERT_NE(hint, nullptr);
    // Kept until the end of the test as the place a reset must restore.
    const Engine::Rect first = Drawn(*hint);
    EXPECT_FALSE(Shown(*panel, "ArrangeBar"));

    // The race's settings button, then the settings panel's "arrange the buttons".
    ASSERT_TRUE(Tap("SettingsButton"));
    Wait(1.0);
    ASSERT_TRUE(Tap("ArrangeButton"));
    Wait(1.0);
    EXPECT_TRUE(Shown(*panel, "ArrangeBar"));
    EXPECT_FALSE(hint->GetComponent<Engine::UI::Button>()->Enabled())
        << "a booster cannot fire while arranging";
    const glm::vec2 centre{first.x + first.width / 2, first.y + first.height / 2};
    Drag(centre, {{centre.x + 100, centre.y - 150}, {800, centre.y - 300}, {950, centre.y - 300}});
    Engine::Rect pinned = Drawn(*hint);
    EXPECT_NEAR(pinned.x + pinned.width, kScreen.x, 0.5f) << "pinned to the screen's right edge";
    // Only the horizontal place snaps to the edge; vertically the button's centre follows the
    // pointer, 300 away from where it began.
    EXPECT_NEAR(pinned.y + pinned.height / 2, centre.y - 300, 0.5f);

    ASSERT_TRUE(Tap("DoneButton"));
    EXPECT_FALSE(Shown(*panel, "ArrangeBar"));
    EXPECT_TRUE(hint->GetComponent<Engine::UI::Button>()->Enabled());

    panel = &OpenRace();
    hint = ScreenParts::FindNamed(*panel, "hintSkillButton");
    pinned = Drawn(*hint);
    EXPECT_NEAR(pinned.x + pinned.width, kScreen.x, 0.5f) << "the next race uses the stored layout";

    // Edit mode is started directly on the bar this time, as the way through the settings panel
    // was covered above.
    panel->GetComponent<Utilities::UI::UIDraggableEditBar>()->Begin();
    ASSERT_TRUE(Tap("ResetButton"));
    ASSERT_TRUE(Tap("DoneButton"));
    // The place is read from another new race, so the reset must have reached the stored layout
    // and not just the open screen.
    panel = &OpenRace();
    const Engine::Rect back = Drawn(*ScreenParts::FindNamed(*panel, "hintSkillButton"));
    EXPECT_NEAR(back.x, first.x, 0.5f);
    EXPECT_NEAR(back.y, first.y, 0.5f);
}

}  // namespace
