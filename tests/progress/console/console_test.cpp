/*
 * Tests the console panel, where a level and a star count can be typed into the profile, and the
 * rules that turn field text into those values. The rules are tested on their own with plain
 * strings. The panel is driven by taps and injected text, then checked through the Player, the
 * texts on screen and the profile as read back after Player::Unload.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/ui/input_field.h"
#include "engine/ui/toggle.h"
#include "progress/console/console_manager.h"
#include "progress/console/console_rules.h"
#include "progress/policy/first_run_fixture.h"

namespace {

// Used as the level count in the rule cases and in the fixture. Some expected values and texts
// below spell out 1260, so they have to change with it.
constexpr int kLevels = 1260;

// Level and stars are compared only when the text gives a value, so for the empty text they are
// just fillers.
struct FieldCase {
    const char* text;
    std::optional<int> value;
    int level;
    int stars;
};

// An empty text gives no value, while text that is not a whole number gives 0 and is not read in
// part: "12abc" is 0, not 12. Numbers too large for an int stop at its limits. Levels are then
// held between 1 and the level count and stars at 0 or more, so "1261" becomes level 1260 but 1261
// stars.
TEST(ConsoleRules, FieldTextBecomesALevelAndStars) {
    const FieldCase cases[] = {
        {"", std::nullopt, 0, 0},
        {"0", 0, 1, 0},
        {"-5", -5, 1, 0},
        {"abc", 0, 1, 0},
        {"12abc", 0, 1, 0},
        {"1e3", 0, 1, 0},
        {" 7 ", 7, 7, 7},
        {"+3", 3, 3, 3},
        {"1260", 1260, 1260, 1260},
        {"1261", 1261, 1260, 1261},
        {"99999999999999999999", INT_MAX, kLevels, INT_MAX},
        {"-99999999999999999999", INT_MIN, 1, 0},
        {"\xd9\xa3", 0, 1, 0},  // an Arabic-Indic three is not a decimal number here
        {"-", 0, 1, 0},
    };
    for (const FieldCase& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<int> value = ConsoleRules::FieldValue(c.text);
        EXPECT_EQ(value, c.value);
        if (value) {
            EXPECT_EQ(ConsoleRules::Level(*value, kLevels), c.level);
            EXPECT_EQ(ConsoleRules::Stars(*value), c.stars);
        }
    }
    EXPECT_EQ(ConsoleRules::Level(5000, 0), 5000) << "an unknown table keeps the level";
}

class ConsoleTest : public FirstRunFixture {
protected:
    void SetUp() override {
        FirstRunFixture::SetUp();
        Player::SetLevelCount(kLevels);
        console = Open<ConsoleManager>("UIConsole");
        ASSERT_NE(console, nullptr);
    }
    void TearDown() override {
        // The event is static and outlives the test. A listener here captures a local counter by
        // reference, so it must be gone before another test raises the event.
        ConsoleManager::OnProfileEdited().RemoveAllListeners();
        FirstRunFixture::TearDown();
    }

    // Taps the field, types as a player does (keyboard text), taps elsewhere.
    void Type(const std::string& field, const std::string& text) {
        ASSERT_TRUE(Tap(field));
        Engine::Input::Main().InjectText(text);
        // The injected text needs a frame to reach the field, and the field must have it before
        // the next tap moves away.
        Frame();
        ASSERT_TRUE(Tap("Header"));
    }
    std::string FieldText(const std::string& name) const {
        Engine::Object* object = Utilities::FindExtensions::FindChild(&console->Owner(), name);
        // The result of the search is used without a null check, so the name must be that of an
        // input field inside the console.
        return object->GetComponent<Engine::UI::InputField>()->GetText();
    }

    ConsoleManager* console = nullptr;
};

TEST_F(ConsoleTest, SaveClampsTheLevelAndStarsAndRefreshesTheTexts) {
    int edits = 0;
    ConsoleManager::OnProfileEdited().AddListener([&] { ++edits; });
    EXPECT_EQ(TextOf(console->Owner(), "CurrentLevelText"), "Current Level ( 1 ) :");
    EXPECT_EQ(TextOf(console->Owner(), "CurrentStarText"), "Current Star ( 0 ) :");

    Type("LevelInputField", "0");
    Type("StarInputField", "-4");
    ASSERT_TRUE(Tap("SaveButton"));
    EXPECT_EQ(Player::GetLevel(), 1);
    // The typed 0 and -4 are replaced by the values really stored, 1 and 0.
    EXPECT_EQ(FieldText("LevelInputField"), "1") << "the field shows what was set";
    EXPECT_EQ(FieldText("StarInputField"), "0");

    Type("LevelInputField", "5000");
    Type("StarInputField", "42");
    ASSERT_TRUE(Tap("SaveButton"));
    EXPECT_EQ(Player::GetLevel(), kLevels);
    EXPECT_EQ(Player::GetStar(), 42);
    EXPECT_EQ(TextOf(console->Owner(), "CurrentLevelText"), "Current Level ( 1260 ) :");
    EXPECT_EQ(TextOf(console->Owner(), "CurrentStarText"), "Current Star ( 42 ) :");
    // One event for each press of the save button, including the first, which only set the lowest
    // values.
    EXPECT_EQ(edits, 2);
    // Dropping the loaded profile makes the next read come from storage, so the checks below cover
    // what was saved and not what was in memory.
    Player::Unload();
    EXPECT_EQ(Player::GetLevel(), kLevels) << "saved";
    EXPECT_EQ(Player::GetStar(), 42);
}

TEST_F(ConsoleTest, AnyTextInTheFieldsSavesWithoutHarm) {
    const char* texts[] = {
        "hello", "99999999999999999999999", "İşçi ğüş", "\xff\xfe broken", "  ", "12 34", "-0", "١٢٣"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        Type("LevelInputField", text);
        Type("StarInputField", text);
        ASSERT_TRUE(Tap("SaveButton"));
        EXPECT_GE(Player::GetLevel(), 1);
        EXPECT_LE(Player::GetLevel(), kLevels);
        // Stars have no upper limit in the rules, so only the lower bound is checked.
        EXPECT_GE(Player::GetStar(), 0);
        // Empty the fields for the next text.
        for (const char* field : {"LevelInputField", "StarInputField"}) {
            Utilities::FindExtensions::FindChild(&console->Owner(), field)
                ->GetComponent<Engine::UI::InputField>()
                ->SetText("");
        }
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(ConsoleTest, BypassToggleIsStoredAndResetLeavesAFreshProfile) {
    ASSERT_TRUE(Tap("BypassAutoChestToggle"));
    // The save button is not pressed here: the toggle stores its own change.
    EXPECT_TRUE(Player::ins().BypassAutoChest);
    Player::Unload();
    EXPECT_TRUE(Player::ins().BypassAutoChest) << "saved at once";

    Type("LevelInputField", "300");
    ASSERT_TRUE(Tap("SaveButton"));
    // This key is kept in the stored settings and not in the Player, so the reset has to clear
    // both places.
    Engine::StoredSettings::Default().SetString("Tutorial-Menu", "2");
    ASSERT_TRUE(Tap("ResetDataButton"));
    EXPECT_EQ(Engine::StoredSettings::Default().GetString("Tutorial-Menu"), "");

    // The next start of the game.
    StartScene("Menu");
    // Level 300 and the switched-on bypass were both set before the reset, so finding the defaults
    // here shows that neither came back with the new scene.
    EXPECT_EQ(Player::GetLevel(), 1);
    EXPECT_FALSE(Player::ins().Policy);
    EXPECT_FALSE(Player::ins().BypassAutoChest);
}

}  // namespace
