/*
 * Opens the booster selection panel, taps its buttons and checks the texts, the marks, the
 * settings and the scene to load. Tokens and unlimited flags are put into the profile before the
 * panel opens. Arming a booster lowers the count on its button, and play copies the armed set to
 * the settings, while the profile keeps its tokens. The waits between steps matter, because the
 * scene change and the message box need simulated time to take effect.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "framework/scenes/scene_loader.h"
#include "framework/ui/ui_dialog_box.h"
#include "gameplay/screens/screens_components.h"
#include "gameplay/screens/ui_boosters.h"
#include "progress/minigame/menu_panels_fixture.h"
#include "progress/settings/settings_manager.h"

namespace {

// Booster selection as the menu's play button opens it: delay 0, no game parameters.
class BoosterSelectionTest : public MenuPanelsTest {
protected:
    void SetUp() override {
        MenuPanelsTest::SetUp();
        RegisterScreenComponents();
        ASSERT_NE(SettingsManager::ins(), nullptr);
        Player::ins().SetLevel(7);
    }
    // Gives null when the panel cannot be shown, so a test asserts on the result before it touches
    // a button.
    UIBoosters* Open() {
        auto* boosters = Show<UIBoosters>(UIBoosters::kPanelName);
        if (boosters) {
            boosters->Prepare(0.0f, std::nullopt, false);
        }
        Wait(0.6);
        return boosters;
    }
};

TEST_F(BoosterSelectionTest, FromTheMenuPlayHandsOverTheArmedSetAndLoadsTheGameScene) {
    Player::ins().Tokens.radarToken = 2;
    Player::ins().Tokens.hintToken = 1;
    UIBoosters* boosters = Open();
    ASSERT_NE(boosters, nullptr);
    EXPECT_EQ(TextOf(boosters->Owner(), "currentLevelText"), "LEVEL 7");
    EXPECT_EQ(TextOf(boosters->Owner(), "Subtitle"), "Pick your boosters");
    ASSERT_TRUE(Tap("radarSkillButton"));
    EXPECT_EQ(boosters->radarSkillButton->infoText->PlainText(), "1");
    // The target scene is static and could still hold a name from before; emptying it makes the
    // later check depend on this tap alone.
    Utilities::SceneLoader::targetScene.clear();
    ASSERT_TRUE(Tap("playButton"));
    const SettingsManager* settings = SettingsManager::ins();
    // One hint token is owned but its button was not tapped, so 0 is handed over: owning is not
    // arming.
    EXPECT_EQ(settings->hintToken, 0);
    EXPECT_EQ(settings->swapToken, 0);
    EXPECT_EQ(settings->radarToken, 1);
    // Half a second on the button, then the fade to the loading screen.
    Wait(1.2);
    EXPECT_EQ(Utilities::SceneLoader::targetScene, settings->gameSettings.sceneGame);
    // The race spends the tokens, not the selection.
    EXPECT_EQ(Player::ins().Tokens.radarToken, 2);
}

TEST_F(BoosterSelectionTest, UnlimitedBoostersShowTheirMarkInsteadOfACount) {
    Player::ins().hasInfiniteClue = true;
    Player::ins().hasInfSkip = true;
    Player::ins().Tokens.radarToken = 3;
    UIBoosters* boosters = Open();
    ASSERT_NE(boosters, nullptr);
    // The clue flag belongs to the hint button and the skip flag to the swap button.
    for (const char* name : {"hintSkillButton", "swapSkillButton"}) {
        Engine::Object* button = Part(boosters->Owner(), name);
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(Shown(*button, "Infinite")) << name;
        EXPECT_FALSE(Shown(*button, "Info")) << name;
    }
    // The radar has tokens and no unlimited flag set, so it shows the plain count.
    Engine::Object* radar = Part(boosters->Owner(), "radarSkillButton");
    EXPECT_FALSE(Shown(*radar, "Infinite"));
    EXPECT_EQ(TextOf(*radar, "Count"), "3");
}

TEST_F(BoosterSelectionTest, InfoButtonsExplainTheirBoosterInTheMessageBox) {
    struct Case {
        const char* language;
        const char* button;
        const char* title;
        const char* messageTerm;
    };
    const Case cases[] = {{"en", "swapInfoButton", "Swap Info", "SwapInfo"},
                          {"tr", "hintInfoButton", "İpucu Bilgi", "ClueInfo"},
                          {"en", "radarInfoButton", "Radar Info", "RadarInfo"}};
    // One panel serves all three cases. The language changes while it is open, so the box must
    // take its texts at the moment of the tap.
    UIBoosters* boosters = Open();
    ASSERT_NE(boosters, nullptr);
    for (const Case& c : cases) {
        Engine::Localization::Main().SetLanguage(c.language);
        ASSERT_TRUE(Tap(c.button)) << c.button;
        Wait(0.5);
        auto* box = Utilities::UI::UIDialogBox::ins();
        ASSERT_NE(box, nullptr);
        ASSERT_NE(box->lastDialog.Get(), nullptr) << c.button;
        Engine::Object& dialog = box->lastDialog->Owner();
        EXPECT_EQ(TextOf(dialog, "Header"), c.title);
        EXPECT_EQ(TextOf(dialog, "Message"), Engine::Localization::Main().Get(c.messageTerm));
        ui->HideMessage();
        Wait(1.2);
    }
}

}  // namespace
