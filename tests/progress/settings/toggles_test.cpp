/*
 * Checks two components that follow a UI toggle: one shows a mark while the toggle is off, the
 * other recolours text, swaps two groups and fades in the shown one. MakeToggle builds an inactive
 * object tree, the test adds the component with its JSON fields and activates it, and one frame
 * lets it start. After that, SetIsOn must take effect without waiting for another frame.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/toggle.h"
#include "progress/policy/first_run_fixture.h"
#include "progress/settings/custom_toggle.h"
#include "progress/settings/toggle_swap.h"

namespace {

// A tab-like toggle: a label, an "On" and an "Off" group, each with its own fade.
class TogglesTest : public FirstRunFixture {
protected:
    Engine::Object& Child(Engine::Object& parent, const char* name) {
        Engine::Object& child = Engine::Object::Create(name);
        child.SetParent(&parent, false);
        child.AddComponent<Engine::UI::RectTransform>();
        return child;
    }
    Engine::Object& MakeToggle(bool isOn) {
        // Inactive until its components have their fields, as a loaded template is.
        Engine::Object& root = Engine::Object::Create("Tab");
        root.SetActive(false);
        root.SetParent(&ui->Owner(), false);
        root.AddComponent<Engine::UI::RectTransform>();
        root.AddComponent<Engine::UI::Image>();
        label = &Child(root, "Label").AddComponent<Engine::UI::Text>();
        on = &Child(root, "On");
        on->AddComponent<Engine::UI::CanvasGroup>();
        off = &Child(root, "Off");
        off->AddComponent<Engine::UI::CanvasGroup>();
        toggle = &root.AddComponent<Engine::UI::Toggle>();
        // Sets the state without raising a change event, so the component under test has to read
        // it when it starts.
        toggle->SetIsOnWithoutNotify(isOn);
        return root;
    }

    Engine::UI::Text* label = nullptr;
    Engine::Object* on = nullptr;
    Engine::Object* off = nullptr;
    Engine::UI::Toggle* toggle = nullptr;
};

TEST_F(TogglesTest, ToggleSwapShowsTheOffMarkOnlyWhileOff) {
    Engine::Object& root = MakeToggle(true);
    // Fields refer to children by name and are filled in while the root is inactive, before the
    // component can start.
    root.AddComponent<ToggleSwap>().Deserialize(nlohmann::json{{"checkmarkOff", "Off"}});
    root.SetActive(true);
    Frame();
    EXPECT_FALSE(off->ActiveSelf());
    toggle->SetIsOn(false);
    EXPECT_TRUE(off->ActiveSelf());
    toggle->SetIsOn(true);
    EXPECT_FALSE(off->ActiveSelf());
}

TEST_F(TogglesTest, CustomToggleRecoloursSwapsAndFadesInTheShownGroup) {
    Engine::Object& root = MakeToggle(false);
    // Hex 80 is 128/255, about 0.502, so this colour is compared with a tolerance. FF is exactly
    // 1.0, which lets the pressed colour be compared for equality.
    const glm::vec4 normal{0.5f, 0.5f, 0.5f, 1.0f};
    const glm::vec4 pressed{1.0f, 0.0f, 0.0f, 1.0f};
    root.AddComponent<CustomToggle>().Deserialize(nlohmann::json::parse(R"({
        "changeTextColor": true, "activateObjects": true, "onObject": "On", "offObject": "Off",
        "texts": [ { "text": "Label", "normal": "#808080FF", "pressed": "#FF0000FF" } ] })"));
    root.SetActive(true);
    Frame();
    EXPECT_FALSE(on->ActiveSelf()) << "the start applies the current state";
    EXPECT_TRUE(off->ActiveSelf());
    EXPECT_NEAR(label->color.r, normal.r, 0.01f);

    toggle->SetIsOn(true);
    EXPECT_TRUE(on->ActiveSelf());
    EXPECT_FALSE(off->ActiveSelf());
    EXPECT_EQ(label->color, pressed);
    auto* group = on->GetComponent<Engine::UI::CanvasGroup>();
    EXPECT_FLOAT_EQ(group->alpha, 0.0f) << "the shown group fades in from nothing";
    // Only a wide band is checked partway, so the test does not depend on exact frame times. By
    // 0.25 + 0.35 = 0.6 seconds the fade must be complete.
    Wait(0.25);
    EXPECT_GT(group->alpha, 0.2f);
    EXPECT_LT(group->alpha, 0.8f);
    Wait(0.35);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
}

}  // namespace
