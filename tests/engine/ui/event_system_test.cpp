/*
 * Sends pointer and wheel input through the event system and checks which control receives it.
 * Most tests place buttons that record their names on click, tap at chosen points, and compare the
 * recorded list, so both wrong targets and extra clicks show up. Hits depend on canvas order,
 * creation order, groups and masks, while a press can be lost by releasing elsewhere, by dragging
 * a scroll view or by switching the event system off. The scroll tests read the content's screen
 * rectangle, whose y falls as the list moves on.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/scroll_rect.h"
#include "ui_fixture.h"

namespace Engine::UI {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Testing::UITest;

class EventSystemTest : public UITest {
protected:
    // Makes a panel with a button that adds its name to clicks. The listener copies the name,
    // since the parameter is only a reference, and holds the fixture, which must outlive the
    // button's clicks.
    Button& ClickRecorder(const std::string& name, Rect at, Object* parent = nullptr) {
        Image& image = Panel(name, at, parent);
        auto& button = image.Owner().AddComponent<Button>();
        button.onClick.AddListener([this, name] { clicks.push_back(name); });
        return button;
    }
    std::vector<std::string> clicks;
};

TEST_F(EventSystemTest, ClickGoesToTheTopMostTargetOnly) {
    ClickRecorder("Back", {100, 100, 300, 300});
    ClickRecorder("Front", {200, 200, 100, 100});
    // Both buttons cover this point and the later one lies on top; at (150, 150) only Back is
    // there.
    Tap({250, 250});
    Tap({150, 150});
    EXPECT_THAT(clicks, ElementsAre("Front", "Back"));
}

TEST_F(EventSystemTest, ClickOnALabelReachesTheButtonAboveIt) {
    Button& button = ClickRecorder("Play", {100, 100, 200, 80});
    // Covers 110 to 150 on screen, so the tap lands on the icon. It has no button of its own, and
    // the click passes up to its parent.
    Image& icon = Panel("Icon", {10, 10, 40, 40}, &button.Owner());
    (void)icon;
    Tap({120, 120});
    EXPECT_THAT(clicks, ElementsAre("Play"));
}

TEST_F(EventSystemTest, HigherCanvasWinsWhateverTheCreationOrder) {
    ClickRecorder("Low", {0, 0, 500, 500});
    Object& popupCanvas = Object::Create("Popup Canvas");
    auto& popup = popupCanvas.AddComponent<Canvas>();
    popup.scaleMode = ScaleMode::ConstantPixelSize;
    popup.sortingOrder = 10;
    // Order 20 beats 10 although the popup was made later. Dropping to 0 below reverses the
    // outcome for the same tap.
    canvas->sortingOrder = 20;  // the first canvas is raised above the popup
    ClickRecorder("High", {0, 0, 500, 500}, &popupCanvas);
    Tap({10, 10});
    canvas->sortingOrder = 0;
    Tap({10, 10});
    EXPECT_THAT(clicks, ElementsAre("Low", "High"));
}

// Three taps at one point tell the switches apart. A group that does not block is passed through
// to Under; a blocking group that is not interactable, or a button disabled by itself, takes the
// tap and does nothing with it.
TEST_F(EventSystemTest, GroupsThatDoNotBlockLetClicksThroughAndNonInteractableOnesSwallowThem) {
    ClickRecorder("Under", {0, 0, 400, 400});
    Button& over = ClickRecorder("Over", {0, 0, 400, 400});
    auto& group = over.Owner().AddComponent<CanvasGroup>();
    group.blocksRaycasts = false;
    Tap({10, 10});
    group.blocksRaycasts = true;
    group.interactable = false;
    Tap({10, 10});
    over.interactable = true;
    group.interactable = true;
    over.SetInteractable(false);
    Tap({10, 10});
    EXPECT_THAT(clicks, ElementsAre("Under")) << "a disabled button still covers what lies under it";
}

TEST_F(EventSystemTest, ReleaseElsewhereIsNoClickAndTheTintFollowsThePress) {
    Button& button = ClickRecorder("Ok", {0, 0, 100, 100});
    Image* image = button.Owner().GetComponent<Image>();
    Down({50, 50});
    EXPECT_EQ(image->tint, button.pressedColor);
    // The pointer leaves the button before the release, so press and release have different
    // targets.
    Move({300, 300});
    Up({300, 300});
    EXPECT_THAT(clicks, IsEmpty());
    EXPECT_EQ(image->tint, button.normalColor);
    button.SetInteractable(false);
    Frame();
    EXPECT_EQ(image->tint, button.disabledColor);
}

TEST_F(EventSystemTest, SwitchedOffEventSystemTakesNoInput) {
    ClickRecorder("Ok", {0, 0, 100, 100});
    events->SetEnabled(false);
    Tap({50, 50});
    EXPECT_THAT(clicks, IsEmpty());
    // Switched off mid-press: the press is dropped, no click on release.
    events->SetEnabled(true);
    Down({50, 50});
    events->SetEnabled(false);
    // This release goes unseen. Only the complete tap after switching on again counts, so Ok
    // appears once rather than twice.
    Up({50, 50});
    events->SetEnabled(true);
    Tap({50, 50});
    EXPECT_THAT(clicks, ElementsAre("Ok"));
}

TEST_F(EventSystemTest, FlungContentGlidesToAStopAndTheWheelScrolls) {
    Object& view = Panel("View", {0, 0, 200, 200}).Owner();
    auto& scroll = view.AddComponent<ScrollRect>();
    scroll.horizontal = false;
    Object& content = Box("Content", {0, 0, 200, 3000}, &view);
    scroll.SetContent(content.GetComponent<RectTransform>());
    Frame();

    Down({100, 190});
    // Four moves of 40 pixels, at y 150, 110, 70 and 30, give the glide a speed to start from.
    for (float y = 150; y >= 30; y -= 40) {
        Move({100, y});
    }
    Up({100, 30});
    const float released = UISystem::ScreenRect(content)->y;
    EXPECT_LT(released, -160.0f) << "dragged 160 pixels, and gliding from the release frame on";
    Frame();
    EXPECT_LT(UISystem::ScreenRect(content)->y, released) << "it keeps going after the release";
    // Ample frames for the glide to die out; two equal readings afterwards prove the stop.
    for (int i = 0; i < 600; ++i) {
        Frame();
    }
    const float stopped = UISystem::ScreenRect(content)->y;
    Frame();
    EXPECT_FLOAT_EQ(UISystem::ScreenRect(content)->y, stopped);
    // Content 3000 high in a view of 200 can scroll 2800, so staying above -2800 shows that the
    // glide slowed down and was not halted by the end.
    EXPECT_GT(stopped, -2800.0f) << "stopped before the end";
    EXPECT_LT(stopped, released - 100.0f);

    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.preciseY = -2.0f;  // towards the player: further down the list
    Input::Main().Inject(wheel);
    Frame();
    EXPECT_NEAR(UISystem::ScreenRect(content)->y, stopped - 2.0f * scroll.scrollSensitivity, 1e-3f);
}

TEST_F(EventSystemTest, DragOnAScrollViewMovesItsContentAndCancelsTheButtonClick) {
    Object& view = Panel("View", {0, 100, 200, 200}).Owner();
    view.AddComponent<RectMask2D>();
    auto& scroll = view.AddComponent<ScrollRect>();
    scroll.horizontal = false;
    // Without inertia the content stays where the drag leaves it, so exact positions can be
    // checked.
    scroll.inertia = false;
    Object& content = Box("Content", {0, 0, 200, 600}, &view);
    scroll.SetContent(content.GetComponent<RectTransform>());
    ClickRecorder("Row", {0, 0, 200, 100}, &content);
    Frame();

    // The press lands on Row, which spans y 100 to 200, so a plain release would have clicked it.
    Down({100, 150});
    Move({100, 100});
    Move({100, 50});
    Up({100, 50});
    EXPECT_THAT(clicks, IsEmpty());
    // The content starts at y 100 with the view and is dragged up by 100.
    EXPECT_NEAR(UISystem::ScreenRect(content)->y, 0.0f, 1e-3f) << "the content follows the finger";

    // Clamped: dragging far past the end stops with the content's bottom at the viewport's bottom.
    Down({100, 290});
    Move({100, 200});
    Move({100, -2000});
    Up({100, -2000});
    // The viewport ends at y 300 and the content is 600 high, so its top stops at 300 - 600 =
    // -300. Normalized position 0 is this lower end and 1 the top.
    EXPECT_NEAR(UISystem::ScreenRect(content)->y, -300.0f, 1e-3f);
    EXPECT_NEAR(scroll.NormalizedPosition().y, 0.0f, 1e-4f);
    scroll.SetNormalizedPosition({0.0f, 1.0f});
    EXPECT_NEAR(UISystem::ScreenRect(content)->y, 100.0f, 1e-3f);

    // The row half scrolled out of the viewport: the part the mask hides takes no click.
    scroll.SetNormalizedPosition({0.0f, 0.875f});
    EXPECT_NEAR(UISystem::ScreenRect(content)->y, 50.0f, 1e-3f);
    Tap({100, 75});
    EXPECT_THAT(clicks, IsEmpty());
    Tap({100, 125});
    EXPECT_THAT(clicks, ElementsAre("Row"));
}

}  // namespace
}  // namespace Engine::UI
