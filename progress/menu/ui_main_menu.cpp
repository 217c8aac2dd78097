/*
 * Runs the menu's home screen: its counters, progress bars, chests, flying coins and buttons.
 * Prepare binds parts and listeners, fills the texts and starts the entry sequence, which settles
 * an unclaimed chest, opens the mini games that are due and then raises the idle event. Panels
 * arrive later through callbacks, so miniGameActive and levelChestActive let the routines wait for
 * one another. Routines and callbacks hold a Ref to the menu and test it again after a wait,
 * because the menu may be destroyed meanwhile.
 */
#include "progress/menu/ui_main_menu.h"

#include <algorithm>
#include <charconv>

#include <nlohmann/json.hpp>

#include "engine/assets/prefabs.h"
#include "engine/core/logger.h"
#include "engine/core/object.h"
#include "engine/core/object_tweens.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/tweens.h"
#include "engine/localization/localization.h"
#include "engine/localization/text_case.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_fields.h"
#include "framework/audio/sound_manager.h"
#include "framework/core/find_extensions.h"
#include "framework/scenes/self_destroy.h"
#include "framework/tasks/coroutiner.h"
#include "framework/tutorial/tutorial_event_channel.h"
#include "framework/ui/ui_manager.h"
#include "progress/catalogue/db.h"
#include "progress/chests/chest_claim.h"
#include "progress/chests/chest_opening.h"
#include "progress/chests/ui_chest.h"
#include "progress/market/ui_market_menu.h"
#include "progress/menu/bottom_panel.h"
#include "progress/menu/menu_bars.h"
#include "progress/menu/menu_hooks.h"
#include "progress/menu/menu_manager.h"
#include "progress/menu/menu_names.h"
#include "progress/menu/ui_menu.h"
#include "progress/minigame/ui_mini_game.h"
#include "progress/profile/player.h"

namespace {

// Finds a named child and its component of kind T. A missing child and a child without the
// component end the same way: an error in the log and an empty Ref, which the users of the part
// must test.
template <class T>
Engine::Ref<T> Part(Engine::Object& root, const char* name) {
    Engine::Object* object = Utilities::FindExtensions::FindChild(&root, name);
    T* component = object ? object->GetComponent<T>() : nullptr;
    if (!component) {
        Engine::Logger::Error(std::string("UIMainMenu: no part '") + name + "' of the needed kind");
    }
    return Engine::Ref<T>(component);
}

// May return null after logging it, so callers test the result and give up on the panel.
Utilities::UI::UIManager* Manager() {
    Utilities::UI::UIManager* manager = Utilities::UI::UIManager::ins();
    if (!manager) {
        Engine::Logger::Error("UIMainMenu: no UI manager in the menu scene");
    }
    return manager;
}

// The registry has the panel: a screen that is not built yet is not asked for.
bool Registered(const Utilities::UI::UIManager& manager, const char* panel) {
    return manager.data && Utilities::UI::UIPanelDataBase::FindIn(manager.data->panels, panel) != nullptr;
}

std::string Term(const char* term) {
    return Engine::Localization::Main().Get(term);
}

// Sets the caption and the fill's visibility at once; the moving part of the bar is left to
// AnimateSlider. Either part may be missing.
void SetBar(Engine::Ref<Engine::UI::Text>& text, Engine::Ref<Engine::Object>& fill,
            const MenuBars::ChestBar& bar) {
    if (Engine::UI::Text* shown = text.Get()) {
        shown->SetText(bar.text);
    }
    if (Engine::Object* drawn = fill.Get()) {
        drawn->SetActive(bar.fillShown);
    }
}

}  // namespace

void UIMainMenu::Deserialize(const nlohmann::json& fields) {
    Engine::UI::Fields::Read(fields, "UIMainMenu", "coinIconLevelChest", coinIconLevelChest);
    Engine::UI::Fields::Read(fields, "UIMainMenu", "coinIconStarChest", coinIconStarChest);
}

void UIMainMenu::Awake() {
    BindParts();
}

// The coins event is reached without an instance and its listener captures this, so it must go
// with the menu. Before the first Prepare there is no listener to remove.
void UIMainMenu::OnDestroy() {
    if (prepared) {
        UIMarketMenu::CoinsChanged().RemoveListener(coinsListener);
    }
}

// Called from both Awake and Prepare, since Prepare can come first; the flag makes the second call
// do nothing.
void UIMainMenu::BindParts() {
    if (partsBound) {
        return;
    }
    partsBound = true;
    Engine::Object& root = Owner();
    using namespace MenuNames;
    levelRadialSlider = Part<Engine::UI::Image>(root, kLevelRadialSlider);
    levelChestSlider = Part<Engine::UI::Slider>(root, kLevelChestSlider);
    starChestSlider = Part<Engine::UI::Slider>(root, kStarChestSlider);
    // The two fills and the coin image are plain objects looked up without Part, so a missing one
    // logs nothing here and is skipped where it is used.
    levelChestFill = Utilities::FindExtensions::FindChild(&root, kLevelChestFill);
    starChestFill = Utilities::FindExtensions::FindChild(&root, kStarChestFill);
    levelChestText = Part<Engine::UI::Text>(root, kLevelChestText);
    starChestText = Part<Engine::UI::Text>(root, kStarChestText);
    playerCoinImage = Utilities::FindExtensions::FindChild(&root, kPlayerCoinImage);
    playerCoinText = Part<Engine::UI::Text>(root, kPlayerCoinText);
    playerStarText = Part<Engine::UI::Text>(root, kPlayerStarText);
    playerLevelText = Part<Engine::UI::Text>(root, kPlayerLevelText);
    playButton = Part<Engine::UI::Button>(root, kPlayButton);
    addCoinButton = Part<Engine::UI::Button>(root, kAddCoinButton);
    settingsButton = Part<Engine::UI::Button>(root, kSettingsButton);
    levelChestButton = Part<Engine::UI::Button>(root, kLevelChestButton);
    starChestButton = Part<Engine::UI::Button>(root, kStarChestButton);
}

// May be called again: the listeners are added once, while the texts, the bars and the entry
// sequence start afresh on each call.
void UIMainMenu::Prepare() {
    BindParts();
    if (auto* sounds = Utilities::Audio::SoundManager::ins()) {
        sounds->SetMusicVolume(Player::ins().Settings.MusicValue);
    }
    // A second set of listeners would run each action twice per press.
    if (!prepared) {
        prepared = true;
        auto bind = [](Engine::Ref<Engine::UI::Button>& button, std::function<void()> action) {
            if (Engine::UI::Button* control = button.Get()) {
                control->onClick.AddListener(std::move(action));
            }
        };
        bind(playButton, [this] { PlayButtonClick(); });
        bind(addCoinButton, [this] { AddCoinButtonClick(); });
        bind(settingsButton, [this] { SettingsButtonClick(); });
        bind(levelChestButton, [this] { CheckLevelChest(); });
        bind(starChestButton, [this] { CheckStarChest(); });
        // Keeps the counter right when coins change elsewhere; the handle is kept for OnDestroy.
        coinsListener = UIMarketMenu::CoinsChanged().AddListener([this] { UpdatePlayerCoinText(); });
    }
    UpdatePlayerLevelText();
    UpdatePlayerCoinText();
    UpdatePlayerStarText();
    CheckSliders();
}

// Upper-cases the translated term and adds the number: the term "Level" at level 12 gives "LEVEL
// 12".
void UIMainMenu::UpdatePlayerLevelText() {
    if (Engine::UI::Text* text = playerLevelText.Get()) {
        text->SetText(Engine::TextCase::ToUpperInvariant(Term(MenuNames::kTermLevel)) + " " +
                      std::to_string(Player::GetLevel()));
    }
}

void UIMainMenu::UpdatePlayerCoinText() {
    if (Engine::UI::Text* text = playerCoinText.Get()) {
        text->SetText(std::to_string(Player::GetCoin()));
    }
}

void UIMainMenu::UpdatePlayerStarText() {
    if (Engine::UI::Text* text = playerStarText.Get()) {
        text->SetText(std::to_string(Player::GetStar()));
    }
}

// True while the entry sequence or a chest routine runs. The entry sequence does not count while
// it waits for the claim of a chest panel that is on screen, because that wait lasts as long as
// the player takes.
bool UIMainMenu::Busy() const {
    const Engine::Object* chest = uiChest.Get();
    const bool claimShown = awaitingClaim && chest && chest->ActiveInHierarchy();
    return (entryRoutine.IsRunning() && !claimShown) || levelChestRoutine.IsRunning() ||
           starChestRoutine.IsRunning();
}

// A plain switch with no count of its callers: the last call wins, so a path that turns input off
// must reach a call that turns it on again.
void UIMainMenu::SetInput(bool on) {
    if (Engine::UI::EventSystem* events = Engine::UI::EventSystem::Current()) {
        events->SetEnabled(on);
        return;
    }
    if (on) {
        // Switched off, the event system is no longer current: find it again to switch it on.
        if (auto* events = Engine::SceneManager::FindObjectOfType<Engine::UI::EventSystem>(true)) {
            events->SetEnabled(true);
        }
    }
}

void UIMainMenu::PlaySound(const char* name) {
    if (auto* sounds = Utilities::Audio::SoundManager::ins()) {
        sounds->PlaySound(name);
    }
}

// bars ------------------------------------------------------------------------------------------------------

void UIMainMenu::AnimateSlider(Engine::UI::Slider* slider, Engine::TweenHandle& tween, float to) {
    // The running tween goes first, or two of them would write the same slider. The new one starts
    // from the value shown at that moment, so a bar interrupted halfway moves on without a jump.
    tween.Kill();
    if (!slider) {
        return;
    }
    // The tween outlives this call, so its lambdas hold a Ref and test it instead of keeping the
    // raw pointer.
    Engine::Ref<Engine::UI::Slider> target(slider);
    Engine::Object& owner = slider->Owner();
    // Values are written without notifying, so the slider's change listeners do not take the
    // animation for input. The target is clamped: 1.4 fills the bar to 1.
    tween = Engine::Tween::To<float>([target] { return target ? target->Value() : 0.0f; },
                                     [target](float v) {
                                         if (target) {
                                             target->SetValueWithoutNotify(v);
                                         }
                                     },
                                     std::clamp(to, 0.0f, 1.0f), kBarSeconds)
                .SetTarget(owner.LifeToken(), &owner);
}

// Works as AnimateSlider does, but on the fill amount of a round image; the bar measures the
// player's level against the level the next mini game requires.
void UIMainMenu::SetLevelSlider() {
    radialTween.Kill();
    Engine::UI::Image* image = levelRadialSlider.Get();
    if (!image) {
        return;
    }
    const float to = std::clamp(
        MenuBars::MiniGame(Player::GetLevel(), Player::ins().MiniGame.currentReqLevel), 0.0f, 1.0f);
    Engine::Ref<Engine::UI::Image> target(image);
    Engine::Object& owner = image->Owner();
    radialTween = Engine::Tween::To<float>([target] { return target ? target->fillAmount : 0.0f; },
                                           [target](float v) {
                                               if (target) {
                                                   target->SetFillAmount(v);
                                               }
                                           },
                                           to, kBarSeconds)
                      .SetTarget(owner.LifeToken(), &owner);
}

// The caption and fill change at once and the slider follows over kBarSeconds. Must be called
// again after the required level moves, as LevelChestRoutine does.
void UIMainMenu::SetLevelChestSlider() {
    const MenuBars::ChestBar bar = MenuBars::Chest(
        Player::GetLevel(), Player::ins().Chests.levelChest.currentReqLevel, Term(MenuNames::kTermFull));
    SetBar(levelChestText, levelChestFill, bar);
    AnimateSlider(levelChestSlider.Get(), levelChestTween, bar.value);
}

// The same bar, measured in stars against the stars the next star chest requires.
void UIMainMenu::SetStarChestSlider() {
    const MenuBars::ChestBar bar = MenuBars::Chest(
        Player::GetStar(), Player::ins().Chests.starChest.currentReqStar, Term(MenuNames::kTermFull));
    SetBar(starChestText, starChestFill, bar);
    AnimateSlider(starChestSlider.Get(), starChestTween, bar.value);
}

// entry sequence
// ----------------------------------------------------------------------------------------------

void UIMainMenu::CheckSliders() {
    // The menu prepares its home screen as the panel loads, before it first shows: the runner keeps
    // the sequence going from there.
    Utilities::Coroutiner::Stop(entryRoutine);
    // The routine just stopped may have been waiting for a claim, and a flag left set would
    // distort Busy.
    awaitingClaim = false;
    entryRoutine = Utilities::Coroutiner::Start(EntrySequence(Engine::Ref<UIMainMenu>(this)));
}

// Order matters here: the bars, then an owed chest, then the mini games, then the idle event. The
// coroutine can outlive the menu, hence the Ref parameter and the tests after each wait.
Engine::Routine UIMainMenu::EntrySequence(Engine::Ref<UIMainMenu> menu) {
    if (!menu) {
        co_return;
    }
    menu->SetLevelSlider();
    menu->SetLevelChestSlider();
    menu->SetStarChestSlider();
    // A chest paid for in an earlier run and never claimed is owed before anything else opens.
    if (ChestClaim::Pending()) {
        co_await PendingChestRoutine(menu);
        if (!menu) {
            co_return;
        }
    }
    // With the bypass set, no mini game opens by itself and input is left as it is. An owed chest
    // has already been handled above.
    if (Player::ins().BypassAutoChest) {
        EntryIdle();
        co_return;
    }
    SetInput(false);
    // Input stays off through both seconds, so no press can open a panel before the first mini
    // game check.
    co_await Engine::WaitForSeconds(1.0);
    co_await Engine::WaitForSeconds(1.0);
    // One pass per mini game due. A player who has passed several thresholds gets the games one
    // after another, until MiniGameCheck finds no further one.
    while (menu) {
        co_await MiniGameCheck(menu);
        co_await Engine::WaitForEndOfFrame();
        if (!menu || !menu->checkMiniGameAgain) {
            break;
        }
        // The next mini game waits for this one to close: the panel opens once at a time, and a
        // threshold moved on must never go without its game.
        SetInput(true);
        // The wait is a named local: gcc 12 destroys a lambda temporary inside a co_await expression
        // twice, which here released the Ref it holds twice.
        auto wait1 = Engine::WaitWhile([menu] { return menu && menu->miniGameActive; });
        co_await wait1;
        co_await Engine::WaitForSeconds(1.0);
    }
    // Also reached when the menu was destroyed during the loop, so the input turned off above does
    // not stay off.
    SetInput(true);
    // The last mini game is a popup still on screen: what waits for the home screen waits for it too.
    auto wait2 = Engine::WaitWhile([menu] { return menu && menu->miniGameActive; });
    co_await wait2;
    if (menu) {
        EntryIdle();
    }
}

void UIMainMenu::EntryIdle() {
    // Input is on again and nothing else opens by itself: what waits for the home screen may come now.
    Utilities::Tutorial::TutorialEventChannel::Raise(MenuNames::kEventHomeScreenIdle);
}

// Opens the mini game if the level has reached its threshold. The early exits with a living menu
// turn input on again; after a panel is requested it stays off, and EntrySequence turns it on.
Engine::Routine UIMainMenu::MiniGameCheck(Engine::Ref<UIMainMenu> menu) {
    SetInput(false);
    Player& player = Player::ins();
    Utilities::UI::UIManager* manager = Manager();
    if (Player::GetLevel() < player.MiniGame.currentReqLevel || !manager) {
        SetInput(true);
        co_return;
    }
    if (!Registered(*manager, MenuNames::kMiniGamePanel)) {
        // Without the screen the threshold stays where it is, so the game is still there to win.
        Engine::Logger::Debug("UIMainMenu: no \"UIMiniGame\" panel; the mini game waits");
        // Ends the loop in EntrySequence, which would otherwise come back here again and again
        // with the threshold unmoved.
        menu->checkMiniGameAgain = false;
        SetInput(true);
        co_return;
    }
    // Raised before the panel is requested, because EntrySequence starts waiting on it as soon as
    // this routine ends, perhaps before the panel has loaded.
    menu->miniGameActive = true;
    player.MiniGame.UpdateRequiredLevel();
    co_await Engine::WaitForEndOfFrame();
    if (!menu) {
        co_return;
    }
    // Compared with the threshold as just moved on. If it went from 10 to 20 and the player is at
    // level 25, another game is due; at level 15 this is the last.
    menu->checkMiniGameAgain = Player::GetLevel() >= Player::ins().MiniGame.currentReqLevel;
    // The required level has changed, so the round bar must move to its new share.
    menu->SetLevelSlider();
    manager->ShowPanel(
        MenuNames::kMiniGamePanel, 0, nullptr, 0.0f, false,
        [menu](Engine::Object* panel) {
            if (!menu || !panel) {
                return;
            }
            menu->uiMiniGame = panel;
            // Without this component nothing calls onClosed, and miniGameActive stays set until
            // the panel's release callback clears it.
            UIMiniGame* game = panel->GetComponent<UIMiniGame>();
            if (!game) {
                Engine::Logger::Error("UIMainMenu: \"UIMiniGame\" has no UIMiniGame");
                return;
            }
            // Set before Prepare, so the game has its way back to the menu from the start. The
            // release callback clears the same flag; doing it twice changes nothing.
            game->onClosed = [menu] {
                if (menu) {
                    menu->miniGameActive = false;
                }
            };
            game->Prepare();
        },
        // However the mini game ends, the menu's flag does not outlive its panel.
        [menu] {
            if (menu) {
                menu->miniGameActive = false;
            }
        });
}

// chests ----------------------------------------------------------------------------------------------------

void UIMainMenu::CheckLevelChest() {
    // A press on a chest that is not full does nothing, and neither does one while the routine of
    // an earlier press still runs.
    if (ChestOpening::IsFull(ChestType::LevelChest) && !levelChestRoutine.IsRunning()) {
        levelChestRoutine = StartCoroutine(LevelChestRoutine(Engine::Ref<UIMainMenu>(this)));
    }
}

void UIMainMenu::CheckStarChest() {
    if (ChestOpening::IsFull(ChestType::StarChest) && !starChestRoutine.IsRunning()) {
        starChestRoutine = StartCoroutine(StarChestRoutine(Engine::Ref<UIMainMenu>(this)));
    }
}

// Replaces any chest panel still held and asks for a new one. The first callback fills the panel
// when it has loaded, the second cleans up when it is released.
void UIMainMenu::OpenChestPanel(ChestType type) {
    Utilities::UI::UIManager* manager = Manager();
    if (!manager) {
        return;
    }
    // Counted first: the panel released here must not act on the new chest's flag or reward.
    const int opening = ++chestOpenings;
    // The new panel arrives only with the callback, so the reference is emptied here and does not
    // point at the released one meanwhile.
    if (Engine::Object* held = uiChest.Get()) {
        manager->ReleasePanel(held);
        uiChest = nullptr;
    }
    Engine::Ref<UIMainMenu> menu(this);
    manager->ShowPanel(
        MenuNames::kChestPanel, 0, nullptr, 0.0f, false,
        [menu, type](Engine::Object* panel) {
            if (!menu || !panel) {
                return;
            }
            menu->uiChest = panel;
            UIChest* chest = panel->GetComponent<UIChest>();
            if (!chest) {
                Engine::Logger::Error("UIMainMenu: \"UIChest\" has no UIChest");
                return;
            }
            chest->onClaimed = [menu](ChestType claimed, int coins) {
                if (!menu) {
                    return;
                }
                // Lets a waiting StarChestRoutine go on. A star chest's claim leaves the flag
                // alone, since it never set it.
                if (claimed == ChestType::LevelChest) {
                    menu->levelChestActive = false;
                }
                // A reward without coins skips the flight and the counting.
                if (coins > 0) {
                    menu->CoinsAnimation(static_cast<float>(coins), claimed);
                }
            };
            chest->Prepare(type);
        },
        [menu, opening, type] {
            // Only the newest opening may clean up: if panel 3 is released because opening 4 has
            // begun, 3 differs from the counter's 4 and nothing happens.
            if (!menu || menu->chestOpenings != opening) {
                return;
            }
            // A chest panel gone without its claim (a scene change) must not hold the star chest back.
            if (type == ChestType::LevelChest) {
                menu->levelChestActive = false;
            }
            // Closed without its claim while the menu stays (the back key): granted all the same. When
            // the menu goes too, the reward waits in the profile for the next entry.
            if (ChestClaim::Pending() && !menu->Owner().IsDestroying()) {
                menu->GrantPendingChest();
            }
        });
}

// Waits for an open mini game to close, then opens the chest and saves its reward.
Engine::Routine UIMainMenu::LevelChestRoutine(Engine::Ref<UIMainMenu> menu) {
    // The wait is a named local: gcc 12 destroys a lambda temporary inside a co_await expression
    // twice, which here released the Ref it holds twice.
    auto wait2 = Engine::WaitWhile([menu] { return menu && menu->miniGameActive; });
    co_await wait2;
    if (!menu) {
        co_return;
    }
    // Tested again because the wait may have been long and the chest may no longer be full; the
    // press then gets just the button sound.
    if (!ChestOpening::IsFull(ChestType::LevelChest)) {
        PlaySound(MenuNames::kSoundButton);
        co_return;
    }
    SetInput(false);
    PlaySound(MenuNames::kSoundChestOpen);
    // Set before the panel is requested, since that panel's callbacks are what clear it.
    menu->levelChestActive = true;
    menu->OpenChestPanel(ChestType::LevelChest);
    SetInput(true);
    // The threshold and the rolled reward move in one save, long before the panel reveals it.
    ChestOpening::Open(ChestType::LevelChest, *DB::ins(), Engine::Random::Default());
    // The bar is redrawn a frame later, against the required level that the opening has moved on.
    co_await Engine::WaitForEndOfFrame();
    if (menu) {
        menu->SetLevelChestSlider();
    }
}

// Waits until no level chest is open, so that the two chests do not compete for the one panel
// reference.
Engine::Routine UIMainMenu::StarChestRoutine(Engine::Ref<UIMainMenu> menu) {
    // The wait is a named local: gcc 12 destroys a lambda temporary inside a co_await expression
    // twice, which here released the Ref it holds twice.
    auto wait3 = Engine::WaitWhile([menu] { return menu && menu->levelChestActive; });
    co_await wait3;
    if (!menu) {
        co_return;
    }
    // As with the level chest, the state may have changed during the wait.
    if (!ChestOpening::IsFull(ChestType::StarChest)) {
        PlaySound(MenuNames::kSoundButton);
        co_return;
    }
    SetInput(false);
    PlaySound(MenuNames::kSoundChestOpen);
    // The stars, the price and the rolled reward move in one save, before the chest shows.
    ChestOpening::Open(ChestType::StarChest, *DB::ins(), Engine::Random::Default());
    menu->OpenChestPanel(ChestType::StarChest);
    SetInput(true);
    co_await Engine::WaitForEndOfFrame();
    if (menu) {
        // Opening the chest took stars, so the counter is refreshed along with the bar.
        menu->UpdatePlayerStarText();
        menu->SetStarChestSlider();
    }
}

// Shows an owed chest again and waits for its claim. EntrySequence calls it after testing that one
// is pending, which the dereference below relies on.
Engine::Routine UIMainMenu::PendingChestRoutine(Engine::Ref<UIMainMenu> menu) {
    const ChestType type = ChestClaim::TypeOf(*Player::ins().PendingChest);
    Utilities::UI::UIManager* manager = Manager();
    if (manager && Registered(*manager, MenuNames::kChestPanel)) {
        // The chest opens again and its card shows the reward it rolled then; its claim grants it.
        menu->awaitingClaim = true;
        // Holds a star chest back while an owed level chest is shown, and also clears a stale flag
        // when the owed one is a star chest.
        menu->levelChestActive = type == ChestType::LevelChest;
        menu->OpenChestPanel(type);
        // The deadline covers loading alone: once the panel is there the player may take any time,
        // but a panel that never comes cannot stall the entry sequence.
        const double loadBy = Engine::Time::UnscaledTime() + kPanelLoadSeconds;
        // A named local: gcc 12 destroys a lambda temporary inside a co_await expression twice.
        auto claimed = Engine::WaitWhile([menu, loadBy] {
            // Ends the wait as soon as the reward has been claimed, without waiting for the panel
            // to go.
            if (!menu || !ChestClaim::Pending()) {
                return false;
            }
            // Loaded, the panel stays until it is released after its hide.
            const Engine::Object* panel = menu->uiChest.Get();
            return panel ? !panel->IsDestroying() : Engine::Time::UnscaledTime() < loadBy;
        });
        co_await claimed;
        if (!menu) {
            co_return;
        }
        menu->awaitingClaim = false;
    }
    // No panel, or it went without the claim: the reward is granted all the same.
    menu->GrantPendingChest();
}

// Grants the stored reward without the panel's claim. Both the release callback and
// PendingChestRoutine may get here for one chest; an empty result ends the call with nothing
// shown.
void UIMainMenu::GrantPendingChest() {
    const std::optional<UIChest::Granted> granted = UIChest::GrantPending();
    if (!granted) {
        return;
    }
    // No claim will come from the panel now, so a star chest waiting on this flag is let go here.
    if (granted->type == ChestType::LevelChest) {
        levelChestActive = false;
    }
    if (granted->reward.coinAmount > 0) {
        CoinsAnimation(static_cast<float>(granted->reward.coinAmount), granted->type);
    }
}

// flying coins
// --------------------------------------------------------------------------------------------------

void UIMainMenu::CoinsAnimation(float coinsAmount, ChestType chestType) {
    // Drops any fraction and turns a negative amount into 0. The counter, the sounds and the coin
    // pictures then run side by side as separate routines.
    const int amount = std::max(0, static_cast<int>(coinsAmount));
    Engine::Ref<UIMainMenu> menu(this);
    StartCoroutine(CounterRoutine(menu, amount));
    StartCoroutine(CoinSoundRoutine(menu));
    // Caps the pictures alone; the counter still counts the full amount.
    const int count = std::min(amount, kMaxFlyingCoins);
    StartCoroutine(FlyingCoinsRoutine(
        menu, count, chestType == ChestType::StarChest ? coinIconStarChest : coinIconLevelChest, chestType));
}

// Sends the coins off one at a time, kCoinStepSeconds apart, from the button of the claimed chest
// to the coin image. The template name is taken by value because the coroutine runs on after the
// caller returns.
Engine::Routine UIMainMenu::FlyingCoinsRoutine(Engine::Ref<UIMainMenu> menu, int count,
                                               std::string coinTemplate, ChestType chestType) {
    for (int i = 0; i < count && menu; ++i) {
        Engine::Object* coin = Engine::Prefabs::Instantiate(coinTemplate, &menu->Owner());
        // The remaining coins use the same template, so the first failure ends the loop instead of
        // logging once per coin.
        if (!coin) {
            Engine::Logger::Error("UIMainMenu: no flying coin template \"" + coinTemplate + "\"");
            co_return;
        }
        const Engine::UI::Button* from =
            (chestType == ChestType::StarChest ? menu->starChestButton : menu->levelChestButton).Get();
        if (from) {
            coin->SetPosition(from->Owner().Position());
        }
        coin->SetAsLastSibling();
        coin->SetActive(true);
        // The extra 0.1 seconds let the flight finish before the coin removes itself.
        coin->AddComponent<Utilities::SelfDestroy>().delay = kCoinFlightSeconds + 0.1f;
        // The goal is read once at launch. Without a coin image the coin does not travel, but
        // still scales and disappears.
        if (const Engine::Object* target = menu->playerCoinImage.Get()) {
            Engine::ObjectTweens::Move(*coin, target->Position(), kCoinFlightSeconds)
                .SetEase(Engine::Ease::InOutBounce);
        }
        Engine::ObjectTweens::Scale(*coin, glm::vec3(1.0f), kCoinFlightSeconds)
            .SetEase(Engine::Ease::InOutBounce);
        Engine::Tween::Shake([coin] { return coin->localScale; },
                             [coin](glm::vec3 s) { coin->localScale = s; }, 0.05f, 0.2f, 2, 90.0f, true)
            .SetTarget(coin->LifeToken(), coin);
        co_await Engine::WaitForSeconds(kCoinStepSeconds);
    }
}

// Counts the coin text up one by one, at a pace meant to last about two seconds whatever the
// amount.
Engine::Routine UIMainMenu::CounterRoutine(Engine::Ref<UIMainMenu> menu, int amount) {
    co_await Engine::WaitForSeconds(0.5);
    // Zero must leave here, because the amount is the divisor of the step below.
    if (!menu || !menu->playerCoinText || amount <= 0) {
        co_return;
    }
    // 50 coins give a step of 0.04 seconds, 4 coins one of 0.5.
    const double step = 2.0 / amount;
    // Counts on from what the counter shows (the coins before the claim).
    const std::string before = menu->playerCoinText->PlainText();
    long long shown = 0;
    // If the text does not start with a number, the start is worked out from the balance: 170
    // coins after a claim of 50 gives 120, and the first number shown is 121.
    if (std::from_chars(before.data(), before.data() + before.size(), shown).ec != std::errc()) {
        shown = static_cast<long long>(Player::GetCoin()) - amount;
    }
    shown += 1;
    while (menu && menu->playerCoinText) {
        Engine::UI::Text* text = menu->playerCoinText.Get();
        text->SetText(std::to_string(shown));
        Engine::Object* target = &text->Owner();
        // Ends on the true balance, which is read anew at each step. If the text already showed
        // 170 of 170, the count begins at 171 and stops here at once, with 170 written back.
        if (shown >= Player::GetCoin()) {
            text->SetText(std::to_string(Player::GetCoin()));
            // Puts the text back to its normal size after the shakes.
            target->localScale = glm::vec3(1.0f);
            co_return;
        }
        Engine::Tween::Shake([target] { return target->localScale; },
                             [target](glm::vec3 s) { target->localScale = s; }, static_cast<float>(step),
                             0.2f, 2, 90.0f, true)
            .SetTarget(target->LifeToken(), target);
        co_await Engine::WaitForSeconds(step);
        shown += 1;
    }
}

// Plays kCoinSounds sounds at the pace of the flying coins; the number does not depend on how many
// coins fly.
Engine::Routine UIMainMenu::CoinSoundRoutine(Engine::Ref<UIMainMenu> menu) {
    for (int i = 0; i < kCoinSounds && menu; ++i) {
        co_await Engine::WaitForSeconds(kCoinStepSeconds);
        if (menu) {
            PlaySound(MenuNames::kSoundCoin);
        }
    }
}

// buttons
// -----------------------------------------------------------------------------------------------------

void UIMainMenu::PlayButtonClick() {
    StartCoroutine(PlayRoutine(Engine::Ref<UIMainMenu>(this)));
}

Engine::Routine UIMainMenu::PlayRoutine(Engine::Ref<UIMainMenu> menu) {
    // Disabled during the wait, so that a second press cannot ask for the boosters panel twice.
    if (menu->playButton) {
        menu->playButton->SetInteractable(false);
    }
    co_await Engine::WaitForSeconds(kPlayWaitSeconds);
    if (!menu) {
        co_return;
    }
    // Enabled again before the panel is requested, so the button is usable even when there is no
    // manager.
    if (menu->playButton) {
        menu->playButton->SetInteractable(true);
    }
    Utilities::UI::UIManager* manager = Manager();
    if (!manager) {
        co_return;
    }
    manager->ShowPanel(MenuNames::kBoostersPanel, 0, nullptr, 0.0f, false, [menu](Engine::Object* panel) {
        if (!menu || !panel) {
            return;
        }
        menu->uiBoosters = panel;
        // The content comes from a hook set elsewhere. Without it the panel still shows but stays
        // unprepared, hence the error.
        if (MenuHooks::prepareBoosters) {
            MenuHooks::prepareBoosters(panel);
        } else {
            Engine::Logger::Error("UIMainMenu: nothing prepares \"UIBoosters\" for a game from the menu");
        }
    });
}

void UIMainMenu::AddCoinButtonClick() {
    // Goes through the bottom bar's own click handler, so the market opens just as it does from
    // its tab. If a link from manager to bar is missing, the press does nothing.
    const MenuManager* manager = MenuManager::ins();
    const UIMenu* menu = manager ? manager->uiMenu.Get() : nullptr;
    if (BottomPanel* bar = menu ? menu->bottomPanel.Get() : nullptr) {
        bar->MarketMenuButton_Click();
    }
}

void UIMainMenu::SettingsButtonClick() {
    Utilities::UI::UIManager* manager = Manager();
    if (!manager) {
        return;
    }
    Engine::Ref<UIMainMenu> menu(this);
    manager->ShowPanel(MenuNames::kSettingsPanel, 0, nullptr, 0.0f, false, [menu](Engine::Object* panel) {
        if (!menu || !panel) {
            return;
        }
        menu->uiSettings = panel;
        // Unlike the boosters hook, a missing one is passed over without a log entry.
        if (MenuHooks::prepareSettings) {
            MenuHooks::prepareSettings(panel);
        }
    });
}
