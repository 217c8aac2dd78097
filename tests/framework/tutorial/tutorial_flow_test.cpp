/*
 * Plays whole tutorials on a headless 720 x 1280 screen, from JSON-built steps through real taps
 * to the stored progress. BuildScreen creates the manager, a screen with two buttons and a "Tour"
 * tutorial, then a starter, and runs half a second so the first step is up. Tests tap, ask which
 * step is showing and what is dimmed or lifted, and read the settings: "Tutorial-Tour_menu" holds
 * the step to resume with and "Tutorial-Tour" the finished mark. A restart is StartScreen followed
 * by BuildScreen, with the settings left open in between.
 */
#include <string>
#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/object_path.h"
#include "framework/tutorial/tutorial.h"
#include "framework/tutorial/tutorial_fixture.h"
#include "framework/tutorial/tutorial_step.h"

namespace {

using nlohmann::json;
using Utilities::Tutorial::TutorialManager;

json PressStep() {
    // Uses the arrow, highlight, text box and background together and waits for a press on
    // ButtonA, while ButtonB is switched off. The bad-input cases start from this step and spoil
    // one field each.
    return {{"name", "Press"},
            {"components",
             {{{"type", "TutorialStep"},
               {"fields",
                {{"showBackground", true},
                 {"backgroundAlpha", 0.8},
                 {"showArrow", true},
                 {"arrowModule", {{"target", "Screen/ButtonA"}, {"placementType", "Bottom"}}},
                 {"showHighlight", true},
                 {"highlightModule",
                  {{"target", "Screen/ButtonA"}, {"overrideSize", true}, {"customSize", {280, 140}}}},
                 {"showTextBox", true},
                 {"textBoxModule",
                  {{"target", "Screen/ButtonA"}, {"placementType", "Top"}, {"text", "Tap here"}}},
                 {"trigger", "ButonClick"},
                 {"uiElements", {"Screen/ButtonA"}},
                 {"uiElementsDisable", {"Screen/ButtonB"}}}}}}}};
}
json AnywhereStep() {
    // Has no target, so nothing on the screen is lifted for it; the whole screen takes the tap.
    return {{"name", "Anywhere"},
            {"components",
             {{{"type", "TutorialStep"},
               {"fields",
                {{"showBackground", true},
                 {"showMessage", true},
                 {"messageModule", {{"positionMode", "Manual"}, {"text", "Well done"}}},
                 {"trigger", "ClickAnyWhere"}}}}}}};
}
json StopStep() {
    // Shows no background or other module, so the screen is not dimmed while its one-second timer
    // runs.
    return {{"name", "Last"},
            {"components",
             {{{"type", "TutorialStep"},
               {"fields", {{"trigger", "Timer"}, {"waitTime", 1.0}, {"action", "Stop"}}}}}}};
}

class TutorialFlowTest : public TutorialFixture {
protected:
    // The manager, a screen with two buttons and a tutorial object of these steps, and a starter.
    void BuildScreen(const json& steps, const std::string& showType = "ShowOneTime") {
        Build(Manager(json::array({{{"name", "Tour"}, {"showType", showType}}})));
        json tour = {
            {"name", "Tour"},
            {"components", {{{"type", "Tutorial"}, {"fields", {{"tutorialName", "Tour"}, {"id", "menu"}}}}}},
            {"children", steps}};
        screen =
            Build({{"name", "Screen"},
                   {"layer", "UI"},
                   {"components",
                    {{{"type", "RectTransform"}},
                     {{"type", "Canvas"}, {"fields", {{"scaleMode", "ConstantPixelSize"}}}}}},
                   {"children",
                    {Control("ButtonA", 100, 300, 240, 100), Control("ButtonB", 400, 300, 240, 100), tour}}});
        ASSERT_NE(screen, nullptr);
        // Looked up again on each build, because a restart destroys the old objects and leaves
        // these pointers dangling. The click counters are not reset and go on counting across
        // restarts.
        a = Engine::UI::FindByPath(*screen, "ButtonA");
        b = Engine::UI::FindByPath(*screen, "ButtonB");
        a->GetComponent<Engine::UI::Button>()->onClick.AddListener([this] { ++clicksA; });
        b->GetComponent<Engine::UI::Button>()->onClick.AddListener([this] { ++clicksB; });
        // Comes last because it starts "Tour" by name, so the manager and the tutorial object have
        // to exist by then.
        Build({{"name", "Starter"},
               {"components", {{{"type", "TutorialStart"}, {"fields", {{"tutorialName", "Tour"}}}}}}});
        Seconds(0.5f);
    }
    // The step of the tutorial object now on screen, or "".
    std::string Showing() const {
        // Each child of "Tour" must carry a TutorialStep, as the component is used without a null
        // check.
        for (Engine::Object* child : Engine::UI::FindByPath(*screen, "Tour")->Children()) {
            if (child->GetComponent<Utilities::Tutorial::TutorialStep>()->IsShowing()) {
                return child->name;
            }
        }
        return "";
    }
    static bool Dimmed() {
        // The background may not have been created yet, for example when no step has needed one;
        // that counts as not dimmed.
        const auto& background = TutorialManager::ins()->_background;
        return background && background->ActiveInHierarchy();
    }
    static bool Lifted(const Engine::Object& o) {
        const auto* canvas = o.GetComponent<Engine::UI::Canvas>();
        // Both parts matter: the canvas with its own sorting draws the object above the dim layer,
        // and the raycaster belongs to it because a lifted target is expected to take presses.
        return canvas && canvas->overrideSorting && canvas->Enabled() &&
               o.GetComponent<Engine::UI::GraphicRaycaster>() != nullptr;
    }
    // Where an object's first graphic is drawn among everything drawn (higher is on top), -1 if not drawn.
    static int DrawIndex(const Engine::Object& o) {
        const auto& items = Engine::UI::UISystem::Collect();
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (&items[i].graphic->Owner() == &o) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
    // The fallback of -100 stands for "nothing stored" and differs from each index the tests use,
    // including the invalid -3.
    static int Stored(const std::string& key) { return Engine::StoredSettings::Default().GetInt(key, -100); }

    Engine::Object* screen = nullptr;
    Engine::Object* a = nullptr;
    Engine::Object* b = nullptr;
    int clicksA = 0;
    int clicksB = 0;
};

TEST_F(TutorialFlowTest, StepsFollowThePlayersPressesAndAFinishedTutorialNeverReturns) {
    BuildScreen(json::array({PressStep(), AnywhereStep(), StopStep()}));

    ASSERT_EQ(Showing(), "Press");
    EXPECT_TRUE(Dimmed());
    EXPECT_TRUE(Lifted(*a)) << "the target is lifted above the dim layer";
    EXPECT_EQ(a->GetComponent<Engine::UI::Canvas>()->sortingOrder, 101);
    // ButtonA and ButtonB sit side by side under the same parent, so only the lift can place one
    // above the dim layer and the other below it.
    EXPECT_GT(DrawIndex(*a), DrawIndex(*TutorialManager::ins()->_background));
    EXPECT_LT(DrawIndex(*b), DrawIndex(*TutorialManager::ins()->_background));
    EXPECT_FALSE(b->GetComponent<Engine::UI::Button>()->interactable);
    // Step 0 is on screen and 1 is stored, so the value names the step after the current one.
    EXPECT_EQ(Stored("Tutorial-Tour_menu"), 1) << "the index is stored as the step starts";
    // The arrow below the target points up at it; the text box above it is its text plus 50 each way.
    const auto arrow = Engine::UI::UISystem::ScreenRect(*TutorialManager::ins()->_arrow);
    const auto box = Engine::UI::UISystem::ScreenRect(*TutorialManager::ins()->_textBox);
    const auto target = Engine::UI::UISystem::ScreenRect(*a);
    // Screen y grows downwards. ButtonA covers y 300 to 400, so the arrow's top edge is at 400 and
    // the text box's bottom edge at 300.
    EXPECT_NEAR(arrow->y, target->y + target->height, 1.0f);
    EXPECT_NEAR(box->y + box->height, target->y, 1.0f);
    // "Tap here" has 8 characters, each half of the 35 font size wide: 140, plus 50 gives 190. One
    // line is 35 high, plus 50 gives 85.
    EXPECT_NEAR(box->width, 8 * 35 * 0.5f + 50, 1.0f);
    EXPECT_NEAR(box->height, 35 + 50, 1.0f);

    TapOn(*b);
    EXPECT_EQ(clicksB, 0) << "the dim layer and the switched-off button keep the press";
    EXPECT_EQ(Showing(), "Press");
    TapOn(*a);
    // Tap already runs two frames; one more lets the next step come up before it is checked.
    Frame();
    EXPECT_EQ(clicksA, 1) << "the lifted target still does its own job";
    ASSERT_EQ(Showing(), "Anywhere");
    EXPECT_FALSE(Lifted(*a));
    // ButtonA had no canvas of its own, so the one added for the lift must be gone, not just
    // disabled.
    EXPECT_EQ(a->GetComponent<Engine::UI::Canvas>(), nullptr) << "what the step added is taken away";
    EXPECT_TRUE(b->GetComponent<Engine::UI::Button>()->interactable);
    EXPECT_TRUE(Dimmed());

    // A point well below both buttons, which end at y 400, so only the layer covering the screen
    // can react.
    Tap({360.0f, 1100.0f});
    Frame();
    EXPECT_EQ(Showing(), "Last");
    EXPECT_FALSE(Dimmed());
    // Longer than the 1 s timer of the last step, whose action then stops the tutorial and sets
    // the finished mark.
    Seconds(1.2f);
    EXPECT_EQ(Showing(), "");
    EXPECT_EQ(Stored("Tutorial-Tour"), 1);
    EXPECT_FALSE(TutorialManager::ins()->active);

    // A restart: the finished tutorial is not offered again.
    StartScreen();
    // The settings stay open through StartScreen, so this build reads the finished mark written
    // above.
    BuildScreen(json::array({PressStep(), AnywhereStep(), StopStep()}));
    EXPECT_EQ(Showing(), "");
    EXPECT_FALSE(Dimmed());
    EXPECT_TRUE(Logged(Engine::LogLevel::Error).empty());
}

TEST_F(TutorialFlowTest, APressOnTheTargetOfATapAnywhereStepGoesOnInsteadOfPressingIt) {
    // The arrow target is lifted as in a press step, but the trigger is a tap anywhere, so the
    // lift must not let the button take the tap.
    json pointAtA = {{"name", "PointAtA"},
                     {"components",
                      {{{"type", "TutorialStep"},
                        {"fields",
                         {{"showBackground", true},
                          {"showArrow", true},
                          {"arrowModule", {{"target", "Screen/ButtonA"}, {"placementType", "Bottom"}}},
                          {"trigger", "ClickAnyWhere"}}}}}}};
    BuildScreen(json::array({pointAtA, AnywhereStep(), StopStep()}));
    ASSERT_EQ(Showing(), "PointAtA");
    ASSERT_TRUE(Lifted(*a));

    TapOn(*a);
    Frame();
    EXPECT_EQ(clicksA, 0) << "the lifted target is shown, not pressed";
    ASSERT_EQ(Showing(), "Anywhere");
    // The next tap-anywhere step's layer is lifted afresh, so it still takes the press.
    TapOn(*a);
    Frame();
    EXPECT_EQ(clicksA, 0);
    EXPECT_EQ(Showing(), "Last");
    EXPECT_EQ(TutorialManager::ins()->_clickAnyWhere->GetComponent<Engine::UI::Canvas>(), nullptr)
        << "the layer's lift goes with its step";
}

TEST_F(TutorialFlowTest, ShowAlwaysIgnoresTheFinishedMarkAndDisableAllMarksEveryTutorial) {
    // Set before the build, as if an earlier run had finished the tutorial; with "ShowOneTime" no
    // step would come up.
    Engine::StoredSettings::Default().SetInt("Tutorial-Tour", 1);
    BuildScreen(json::array({AnywhereStep()}), "ShowAlways");
    EXPECT_EQ(Showing(), "Anywhere");
    TutorialManager::ins()->DisableAllTutorials();
    EXPECT_FALSE(TutorialManager::ins()->active);
    EXPECT_EQ(Stored("Tutorial-Tour"), 1);
}

TEST_F(TutorialFlowTest, ARestartWhileAStepIsOnScreenResumesWithTheStepAfterIt) {
    BuildScreen(json::array({PressStep(), AnywhereStep(), StopStep()}));
    TapOn(*a);
    Frame();
    ASSERT_EQ(Showing(), "Anywhere");

    StartScreen();
    BuildScreen(json::array({PressStep(), AnywhereStep(), StopStep()}));
    // "Anywhere" is step 1, so 2 was stored when it started, and the restart goes straight to
    // "Last". Its 1 s timer is still running after the 0.5 s that BuildScreen plays.
    EXPECT_EQ(Showing(), "Last");
    EXPECT_FALSE(Dimmed());
}

// One faulty step or stored index with its expected outcome. An empty `logged` means that no error
// at all may be reported.
struct BadStep {
    const char* what;
    json step;
    int storedIndex;  // -100: none stored
    const char* logged;
    bool anywhereShows;  // the step after it (or the first, restarted) is on screen
};

class TutorialBadInputTest : public TutorialFlowTest, public ::testing::WithParamInterface<BadStep> {};

TEST_P(TutorialBadInputTest, IsLoggedWithTheTutorialsNameAndNeverLeavesTheScreenDimmed) {
    const BadStep& c = GetParam();
    if (c.storedIndex != -100) {
        // Written before the build, because the index is read when the tutorial starts.
        Engine::StoredSettings::Default().SetInt("Tutorial-Tour_menu", c.storedIndex);
    }
    BuildScreen(json::array({c.step, AnywhereStep()}));

    EXPECT_EQ(Showing(), c.anywhereShows ? "Anywhere" : "");
    // "Anywhere" has a background of its own, so the screen is dimmed exactly when that step is
    // up; a layer left over from the faulty step would show when nothing else is.
    EXPECT_EQ(Dimmed(), c.anywhereShows);
    // The faulty press step also lists ButtonB to be switched off and ButtonA as a target, so
    // neither effect may remain once it is passed over.
    EXPECT_TRUE(b->GetComponent<Engine::UI::Button>()->interactable);
    EXPECT_FALSE(Lifted(*a));
    if (c.logged[0] != '\0') {
        const auto errors = Logged(Engine::LogLevel::Error, c.logged);
        ASSERT_EQ(errors.size(), 1u) << c.what;
        EXPECT_NE(errors[0].find("Tutorial \"Tour\""), std::string::npos) << errors[0];
    } else {
        EXPECT_TRUE(Logged(Engine::LogLevel::Error).empty());
    }
}

json WithFields(json step, const json& fields) {
    // update replaces whole top-level fields and does not merge nested ones: an "arrowModule"
    // given with only a target loses the "placementType" from PressStep. The step is a copy, so
    // the caller's stays as it was.
    step["components"][0]["fields"].update(fields);
    return step;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TutorialBadInputTest,
    ::testing::Values(
        BadStep{"missing arrow target",
                WithFields(PressStep(), {{"arrowModule", {{"target", "Screen/Gone"}}}}), -100,
                "\"Screen/Gone\", which is not on the screen", true},
        BadStep{"missing element", WithFields(PressStep(), {{"uiElements", {"Screen/Nope"}}}), -100,
                "\"Screen/Nope\", which is not on the screen", true},
        BadStep{"unknown trigger", WithFields(PressStep(), {{"trigger", "Shake"}}), -100,
                "unknown trigger \"Shake\"", true},
        BadStep{"press step without elements", WithFields(PressStep(), {{"uiElements", json::array()}}), -100,
                "names no element", true},
        BadStep{"stored index past the last step", PressStep(), 7, "", false},
        BadStep{"negative stored index", AnywhereStep(), -3, "stored step index -3 is out of range", true}),
    [](const auto& info) {
        // Test names may hold only letters, digits and underscores and must be unique, so "missing
        // arrow target" becomes "missingarrowtarget". The cast is needed because isalnum is
        // undefined for negative char values.
        std::string name = info.param.what;
        std::erase_if(name, [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); });
        return name;
    });

}  // namespace
