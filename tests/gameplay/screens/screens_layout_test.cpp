/*
 * Shows the game's screens one after another at six window sizes and measures where their parts
 * end up, instead of comparing pictures. A test brings up a panel, lets game time pass so it can
 * settle, and calls CheckLayout, which takes rectangles from Elements and judges them with Inside,
 * Overlap and Related. The window size set in SetUp is shared by the input, the UI system and the
 * play area, so rectangles and limits are in the same pixels. Old panels are released before an
 * unrelated one goes up, because just the top one is measured. A separate test at the end follows
 * the Escape key through popup, race and blocked input.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/assets/prefabs.h"
#include "engine/render/play_area.h"
#include "engine/ui/button.h"
#include "framework/tasks/coroutiner.h"
#include "gameplay/screens/screens_fixture.h"
#include "gameplay/screens/ui_boosters.h"
#include "gameplay/screens/ui_end_game.h"
#include "gameplay/screens/ui_start_game.h"
#include "progress/catalogue/db.h"
#include "progress/economy/economy_components.h"
#include "progress/menu/ui_main_menu.h"
#include "progress/menu/ui_menu.h"
#include "progress/minigame/ui_mini_game.h"

namespace {

// The shipped race screens laid out as the game lays them out (its canvas scaling, its play area) in
// windows of every shape a player meets: each control and each part of a screen lies on the screen
// inside the play area, and no two controls or parts (cards, captions, bars) overlap.
class ScreensLayoutTest : public ScreensFixture, public ::testing::WithParamInterface<glm::ivec2> {
protected:
    // The base fixture runs first because the canvas lookup below is dereferenced straight away:
    // an object named "Canvas" with a Canvas component has to exist by then.
    void SetUp() override {
        ScreensFixture::SetUp();
        Engine::PlayArea::SetEnabled(true);
        window = glm::vec2(GetParam());
        // Input and UI have to agree on the size, or one point in the window would mean two
        // different places to them.
        Engine::Input::Main().SetWindowSize(GetParam().x, GetParam().y);
        Engine::UI::UISystem::SetScreenSize(window);
        // The game's canvas: a 720 x 1280 layout scaled half way between width and height.
        auto* canvas = Engine::SceneManager::FindObject("Canvas")->GetComponent<Engine::UI::Canvas>();
        canvas->scaleMode = Engine::UI::ScaleMode::ScaleWithScreenSize;
        canvas->referenceResolution = {720.0f, 1280.0f};
        // At 360 x 640 both ratios to the reference are 0.5, so the blend has no effect. At 1280 x
        // 720 they are about 1.78 and 0.56, and neither side decides alone: this is where a part
        // is likeliest to run out of room.
        canvas->matchWidthOrHeight = 0.5f;
    }
    void TearDown() override {
        // The switch is static and outlives the fixture, so it is turned off here to keep it from
        // changing the layout in later tests of the same process.
        Engine::PlayArea::SetEnabled(false);
        ScreensFixture::TearDown();
    }

    // One measured rectangle in screen pixels. The object is borrowed from the scene, so an
    // Element is good only until the panel it came from is destroyed. CheckLayout counts controls
    // by comparing kind with "control", so a new kind must not reuse that word.
    struct Element {
        const Engine::Object* object;
        Engine::Rect rect;
        const char* kind;
    };

    // Each edge may stick out by up to one pixel, which absorbs rounding from the canvas scaling.
    // With an outer left edge of 0, an inner x of -0.8 passes and -1.5 fails.
    static bool Inside(const Engine::Rect& inner, const Engine::Rect& outer) {
        constexpr float kSlack = 1.0f;
        return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
               inner.x + inner.width <= outer.x + outer.width + kSlack &&
               inner.y + inner.height <= outer.y + outer.height + kSlack;
    }
    // The shared area in square pixels. If a spans x 0 to 100, b spans 90 to 150 and they share 20
    // pixels of height, the result is 10 * 20 = 200. Edges that only touch give 0. Both sides are
    // tested for being positive, since two negative gaps would otherwise multiply into a positive
    // area.
    static float Overlap(const Engine::Rect& a, const Engine::Rect& b) {
        const float w = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
        const float h = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
        return w > 0.0f && h > 0.0f ? w * h : 0.0f;
    }
    // True when one object is the other or lies somewhere above it in the tree. Both chains are
    // climbed, so the order of the arguments doesn't matter. Siblings are not related, which is
    // what lets CheckLayout compare two buttons of one card.
    static bool Related(const Engine::Object* a, const Engine::Object* b) {
        for (const Engine::Object* o = a; o; o = o->Parent()) {
            if (o == b) {
                return true;
            }
        }
        for (const Engine::Object* o = b; o; o = o->Parent()) {
            if (o == a) {
                return true;
            }
        }
        return false;
    }
    // Whether a text with something to read or a control is drawn in the object or below it.
    static bool HoldsContent(const Engine::Object& object) {
        // An object that is off or on its way out ends the search for its whole branch, so hidden
        // captions don't turn a background into a block.
        if (!object.ActiveInHierarchy() || object.IsDestroying()) {
            return false;
        }
        const auto* text = object.GetComponent<Engine::UI::Text>();
        // A text with nothing in it doesn't count, but a button does even without a caption.
        if ((text && !text->PlainText().empty()) || object.GetComponent<Engine::UI::Button>()) {
            return true;
        }
        for (const Engine::Object* child : object.Children()) {
            if (HoldsContent(*child)) {
                return true;
            }
        }
        return false;
    }

    // The controls of the top panel drawn now (buttons a tap can reach), and its blocks (its parts
    // holding texts or controls: cards, captions, bars; not its backgrounds and glows). A popup covers
    // the panel under it on purpose, so only the top one counts.
    std::vector<Element> Elements() const {
        // The layout is brought up to date first, since texts or sizes may have changed since the
        // last frame and the rectangles below would be stale.
        Engine::UI::UISystem::UpdateLayout();
        const Engine::Object* top = nullptr;
        // The loop runs to the end on purpose: the last active child is taken as the top panel.
        // One that is being destroyed is passed over, so a panel just released is not measured in
        // place of its successor.
        for (const Engine::Object* panel : ui->Owner().Children()) {
            if (panel->ActiveInHierarchy() && !panel->IsDestroying()) {
                top = panel;
            }
        }
        std::vector<Element> out;
        // With no panel up the list stays empty, and a check that expects controls then fails on
        // its count.
        if (top == nullptr) {
            return out;
        }
        for (const Engine::UI::DrawItem& item : Engine::UI::UISystem::Collect()) {
            const Engine::Object& owner = item.graphic->Owner();
            // Controls come from the draw list, not from the tree, so a button counts only if it
            // is really drawn: not almost transparent, open to taps, at least one pixel each way,
            // and part of the top panel. A button faded to an alpha of 0.03 is left out.
            if (item.alpha >= 0.05f && item.raycastable && owner.GetComponent<Engine::UI::Button>() &&
                item.rect.width >= 1.0f && item.rect.height >= 1.0f && Related(&owner, top)) {
                out.push_back({&owner, item.rect, "control"});
            }
        }
        for (const Engine::Object* block : top->Children()) {
            const auto rect = Engine::UI::UISystem::ScreenRect(*block);
            // Just the direct children of the panel become blocks. A child that is itself a button
            // is left to the loop above, so it is not listed a second time under another kind. A
            // child without a screen rectangle has nothing to measure.
            if (rect && HoldsContent(*block) && !block->GetComponent<Engine::UI::Button>()) {
                out.push_back({block, *rect, "block"});
            }
        }
        return out;
    }

    // Checks what is drawn now: on screen, in the play area, nothing on top of anything else.
    void CheckLayout(const std::string& screen, bool hasControls = true) {
        SCOPED_TRACE(screen);
        const Engine::Rect area = Engine::PlayArea::Of(window);
        const Engine::Rect whole{0.0f, 0.0f, window.x, window.y};
        const std::vector<Element> elements = Elements();
        int controls = 0;
        for (const Element& e : elements) {
            controls += std::string(e.kind) == "control" ? 1 : 0;
            // Both limits are asked, so the result doesn't rest on the play area lying within the
            // window.
            EXPECT_TRUE(Inside(e.rect, whole) && Inside(e.rect, area))
                << e.kind << " " << e.object->name << " at " << e.rect.x << ", " << e.rect.y << " size "
                << e.rect.width << " x " << e.rect.height << " leaves the play area " << area.x << ", "
                << area.y << " size " << area.width << " x " << area.height;
        }
        EXPECT_EQ(controls > 0, hasControls) << "controls drawn: " << controls;
        for (std::size_t i = 0; i < elements.size(); ++i) {
            for (std::size_t j = i + 1; j < elements.size(); ++j) {
                const Element& a = elements[i];
                const Element& b = elements[j];
                // A button lies on its own card by design, so an object is not compared with what
                // contains it.
                if (Related(a.object, b.object)) {
                    continue;
                }
                // A pixel's touch is rounding; more is two things on one spot.
                const float shared = Overlap(a.rect, b.rect);
                const float smaller = std::min(a.rect.width * a.rect.height, b.rect.width * b.rect.height);
                // The allowance is 0.2 percent of the smaller rectangle, but at least 2 square
                // pixels. A 100 x 50 button may share 10 square pixels with its neighbour, while a
                // 20 x 20 icon would get 0.8 and is given 2.
                EXPECT_LE(shared, std::max(2.0f, 0.002f * smaller))
                    << a.kind << " " << a.object->name << " and " << b.kind << " " << b.object->name
                    << " overlap (" << a.rect.x << ", " << a.rect.y << ", " << a.rect.width << " x "
                    << a.rect.height << " and " << b.rect.x << ", " << b.rect.y << ", " << b.rect.width
                    << " x " << b.rect.height << ")";
            }
        }
    }

    glm::vec2 window{0.0f};
};

TEST_P(ScreensLayoutTest, EveryScreenFitsThePlayAreaWithNothingOnTopOfAnything) {
    Player::ins().Name = "Deniz";
    Player::ins().StreakWinCount = 4;
    Player::ins().Score = 1260;
    adapter.ShowStartGame(LevelRequest::Fresh(1));
    Wait(1.0);
    CheckLayout("matchmaking, searching", false);
    Wait(1.5);
    CheckLayout("matchmaking, found", false);
    // Matchmaking would carry on by its own routine. It is stopped before the panels are released,
    // so the test alone decides when the race comes up.
    Utilities::Coroutiner::Stop(Screen<UIStartGame>("UIStartGame")->startRoutine);

    ui->ReleasePanels();
    Player::ins().Tokens.newWordToken = 1;
    Player::ins().Tokens.hindsightToken = 1;
    UseLevel(1);
    adapter.ShowGame();
    Wait(1.2);
    CheckLayout("race");
    ASSERT_TRUE(Tap("ExitButton"));
    Wait(1.0);
    CheckLayout("exit confirmation");

    // Winning and losing are laid out separately, each on a fresh panel, since what one shows says
    // nothing about the other.
    for (const EndGameType end : {EndGameType::PlayerWins, EndGameType::BotWins}) {
        ui->ReleasePanels();
        Player::ins().SetLevel(2);
        adapter.ShowEndGame({end, 20.0f, 6, 40, 12, LevelRequest::Fresh(1)});
        Wait(6.0);
        CheckLayout(end == EndGameType::PlayerWins ? "end screen, won" : "end screen, lost");
    }
    ui->ReleasePanels();
    // The loop above ended on a lost race, so a won end screen is put up again for the tap on its
    // next level button.
    adapter.ShowEndGame({EndGameType::PlayerWins, 20.0f, 6, 40, 12, LevelRequest::Fresh(1)});
    Wait(6.0);
    ASSERT_TRUE(Tap("nextLevelButton"));
    Wait(1.0);
    CheckLayout("booster selection");

    // The settings panel over a race, where it also offers arranging the buttons.
    ui->ReleasePanels();
    adapter.ShowGame();
    Wait(1.2);
    ASSERT_TRUE(Tap("SettingsButton"));
    Wait(1.0);
    CheckLayout("settings in a race");
}

// The menu's economy screens (mini game, market, purchase confirmation) in the same windows, in
// English and in Turkish, whose words run longer.
TEST_P(ScreensLayoutTest, MenuEconomyScreensFitThePlayAreaWithNothingOnTopOfAnything) {
    const std::filesystem::path shipped = std::filesystem::path(WR_SOURCE_DIR) / "assets";
    const auto copy = std::filesystem::copy_options::recursive;
    for (const char* part : {"Resources/Catalogue", "Resources/Market", "Prefabs/Market", "Localization"}) {
        // The target's parent folders are made first, because a recursive copy creates the last
        // folder of the path but not those above it.
        std::filesystem::create_directories(assets / part);
        std::filesystem::copy(shipped / part, assets / part, copy);
    }
    RegisterEconomyComponents();
    ASSERT_NE(DB::ins(), nullptr);
    // A fault in the shipped catalogue stops the test here, before it could show up as a puzzling
    // layout failure.
    ASSERT_TRUE(DB::ins()->problems.empty());
    Player::ins().Coin = 12;
    for (const char* language : {"en", "tr"}) {
        SCOPED_TRACE(language);
        // The language is chosen before the panels of the round are built, and the old ones are
        // released, so no text from the English round is left in the Turkish one.
        Engine::Localization::Main().SetLanguage(language);
        ui->ReleasePanels();
        UIMiniGame* game = nullptr;
        // The callback hands the component out through a captured pointer. It stays null if the
        // panel never came up, which the assertion after the wait catches.
        ui->ShowPanel(UIMiniGame::kPanelName, 0, nullptr, 0.0f, false, [&game](Engine::Object* panel) {
            game = panel->GetComponent<UIMiniGame>();
            game->Prepare();
        });
        Wait(1.0);
        ASSERT_NE(game, nullptr);
        CheckLayout("mini game");
        // Cards that don't hold the reward item are left alone, so the round can only move towards
        // a win. Finishing is asked before each card because no further tap is needed once the
        // game is closing.
        for (int k = 0; k < 9 && !game->Finishing(); ++k) {
            if (game->gridUsableItems[k] == game->rewardUsableItem) {
                ASSERT_TRUE(Tap("MiniGameCard" + std::to_string(k)));
            }
        }
        Wait(1.6);
        CheckLayout("mini game won", false);
        Wait(5.0);

        // The market is placed under the UI object directly and not through ShowPanel. As the
        // newest child it is the one Elements measures, and the test destroys it by hand further
        // down.
        Engine::Object* market = Engine::Prefabs::Instantiate("Market/UIMarketMenu", &ui->Owner());
        ASSERT_NE(market, nullptr);
        Wait(0.5);
        CheckLayout("market");
        ASSERT_TRUE(Tap("BuyButton12"));
        CheckLayout("market, not enough coins");
        Wait(2.5);
        Player::ins().Coin = 5000;
        ASSERT_TRUE(Tap("BuyButton2"));
        Wait(0.6);
        CheckLayout("purchase confirmation", false);
        Engine::Destroy(market);
        Wait(3.0);

        ui->ReleasePanels();
        Player::ins().hasInfSkip = true;
        ui->ShowPanel("UIBoosters", 0, nullptr, 0.0f, false, [](Engine::Object* panel) {
            panel->GetComponent<UIBoosters>()->Prepare(0.0f, std::nullopt, false);
        });
        Wait(1.0);
        CheckLayout("booster selection from the menu");
    }
}

// The menu's home screen and an opened chest with its reward card in the same windows, in English and
// in Turkish.
TEST_P(ScreensLayoutTest, MenuHomeAndChestFitThePlayAreaWithNothingOnTopOfAnything) {
    const std::filesystem::path shipped = std::filesystem::path(WR_SOURCE_DIR) / "assets";
    const auto copy = std::filesystem::copy_options::recursive;
    for (const char* part : {"Resources/Catalogue", "Resources/Market", "Prefabs/Market", "Prefabs/Menu",
                             "Prefabs/Tutorial", "Localization"}) {
        std::filesystem::create_directories(assets / part);
        // Files that are already in the test's folder are kept. Without skip_existing the copy
        // would throw at the first one it met.
        std::filesystem::copy(shipped / part, assets / part,
                              copy | std::filesystem::copy_options::skip_existing);
    }
    RegisterEconomyComponents();
    ASSERT_NE(DB::ins(), nullptr);
    Player::ins().SetLevel(10);
    Player::ins().Star = 7;
    // Six digits make the coin counter wide, which puts its neighbours under pressure in narrow
    // windows.
    Player::ins().Coin = 123456;
    Player::ins().MiniGame.currentReqLevel = 50;
    for (const char* language : {"en", "tr"}) {
        SCOPED_TRACE(language);
        Engine::Localization::Main().SetLanguage(language);
        ui->ReleasePanels();
        UIMenu* menu = nullptr;
        ui->ShowPanel("UIMenu", 0, nullptr, 0.0f, false, [&menu](Engine::Object* panel) {
            menu = panel->GetComponent<UIMenu>();
            // BindParts comes first because uiMainMenu is used right after it.
            menu->BindParts();
            menu->uiMainMenu->Prepare();
        });
        Wait(2.5);
        ASSERT_NE(menu, nullptr);
        CheckLayout("home screen");
        ASSERT_TRUE(Tap("starChestButton"));
        Wait(1.2);
        CheckLayout("star chest opening", false);
        Wait(2.6);
        CheckLayout("star chest reward card");
        // Opening the chest changes the profile, so stars and chest are put back and the second
        // language starts from the same state as the first.
        Player::ins().Star = 7;
        Player::ins().Chests.starChest = StarChest();
        // Left unclaimed, the chest would open again on the next entry to the menu.
        Player::ins().PendingChest.reset();
    }
}

// Two sizes share the reference shape of 9:16, one is a taller phone, and three are wide, up to
// about 2.37:1, so both width and height get to be the scarce side.
INSTANTIATE_TEST_SUITE_P(Windows, ScreensLayoutTest,
                         ::testing::Values(glm::ivec2(360, 640), glm::ivec2(720, 1280),
                                           glm::ivec2(1080, 2340), glm::ivec2(1280, 720),
                                           glm::ivec2(1920, 1080), glm::ivec2(2560, 1080)),
                         [](const ::testing::TestParamInfo<glm::ivec2>& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, hence the plain "x", as in 1080x2340.
                             return std::to_string(info.param.x) + "x" + std::to_string(info.param.y);
                         });

}  // namespace

namespace {

using BackKeyTest = ScreensFixture;

TEST_F(BackKeyTest, EscClosesTheTopPopupFirstThenDoesWhatTheSceneAsks) {
    UseLevel(1);
    adapter.ShowGame();
    Wait(1.2);
    int backs = 0;
    ui->onBack = [&backs] { ++backs; };
    // One press, a frame to handle it, and a second for a popup to close before the result is
    // read.
    const auto esc = [] {
        Engine::Input::Main().InjectKey(SDLK_ESCAPE);
        Frame();
        Wait(1.0);
    };
    esc();
    EXPECT_EQ(backs, 1) << "no popup open: the scene's back action";
    ASSERT_TRUE(Tap("ExitButton"));
    Wait(1.0);
    ASSERT_NE(Panel("UIExitGame"), nullptr);
    esc();
    EXPECT_EQ(Panel("UIExitGame"), nullptr) << "Esc on the exit confirmation stays in the race";
    // The popup used up the key: the count stays at 1 from the first press, so one press never
    // does both jobs.
    EXPECT_EQ(backs, 1);
    EXPECT_NE(Panel("UIGame"), nullptr);
    // While the UI takes no input (the race's end), the key does nothing either.
    adapter.SetEventSystemEnabled(false);
    esc();
    EXPECT_EQ(backs, 1);
}

}  // namespace
