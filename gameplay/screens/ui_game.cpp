/*
 * Draws the race screen and turns its taps into calls on the race. BindParts looks up the named
 * parts once, then Prepare connects the boosters, publishes the screen through RaceLinks::screen
 * and draws the starting values. After that, code holding the link pushes scores, stars and clock
 * text in through the overloads with arguments, while those without arguments pull the same values
 * from the managers. Parts are held as Refs and tested before use, so a part missing from the
 * panel leaves its piece undrawn. The arrange subscription lasts from OnEnable to OnDisable.
 */
#include "gameplay/screens/ui_game.h"

#include <algorithm>

#include "engine/core/tweens.h"
#include "engine/localization/localization.h"
#include "engine/localization/text_case.h"
#include "engine/ui/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "framework/ui/ui_draggable_edit_bar.h"
#include "framework/ui/ui_manager.h"
#include "gameplay/bot/bot_player.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/player/player_manager.h"
#include "gameplay/screens/avatar_badge.h"
#include "gameplay/screens/screen_parts.h"
#include "gameplay/session/race_links.h"
#include "gameplay/session/race_names.h"
#include "gameplay/timer/game_timer.h"
#include "progress/profile/player.h"
#include "progress/settings/settings_manager.h"
#include "progress/settings/ui_settings.h"

namespace {

constexpr const char* kPanel = RaceNames::Panels::Game;

// A part that isn't found gives an empty Ref, so the code using it has to test it first.
template <class T>
Engine::Ref<T> Part(Engine::Object& root, const char* name) {
    return Engine::Ref<T>(ScreenParts::Find<T>(root, kPanel, name));
}

Engine::Ref<Engine::Object> PartObject(Engine::Object& root, const char* name) {
    return Engine::Ref<Engine::Object>(ScreenParts::FindObject(root, kPanel, name));
}

// Accepts null, so callers can pass the result of Get() without checking that the text part
// exists.
void Write(Engine::UI::Text* text, const std::string& value) {
    if (text) {
        text->SetText(value);
    }
}

}  // namespace

// With a maximum of 12, 3 stars give "3/12", while 12 or 15 give the localised term. With no
// maximum, 0 stars give "0/0".
std::string UIGame::StarBarText(int stars, int maxStar) {
    // Before a level is loaded there is no maximum: the bar is not full then.
    if (stars < maxStar || maxStar <= 0) {
        return std::to_string(stars) + "/" + std::to_string(maxStar);
    }
    return Engine::Localization::Main().Get(RaceNames::Terms::Full);
}

void UIGame::Awake() {
    UIElement::Awake();
    BindParts();
}

// Panels are prepared as soon as they load, which can be before their first activation.
void UIGame::BindParts() {
    // Both Awake and Prepare call this, in either order. Without the guard the exit and settings
    // buttons would get a second listener, and one tap would open its panel twice.
    if (partsBound) {
        return;
    }
    // Set before the lookups, so a part missing on this first pass isn't searched for again.
    partsBound = true;
    Engine::Object& root = Owner();
    playerProfilePic = PartObject(root, "playerProfilePic");
    playerCountryImage = PartObject(root, "playerCountryImage");
    playerStarSlider = Part<Engine::UI::Slider>(root, "playerStarSlider");
    playerStarSliderFill = PartObject(root, "playerStarSliderFill");
    playerStarText = Part<Engine::UI::Text>(root, "playerStarText");
    botNameText = Part<Engine::UI::Text>(root, "botNameText");
    botProfilePic = PartObject(root, "botProfilePic");
    botCountryImage = PartObject(root, "botCountryImage");
    botStarSlider = Part<Engine::UI::Slider>(root, "botStarSlider");
    botStarSliderFill = PartObject(root, "botStarSliderFill");
    botStarText = Part<Engine::UI::Text>(root, "botStarText");
    playerScoreText = Part<Engine::UI::Text>(root, "playerScoreText");
    botScoreText = Part<Engine::UI::Text>(root, "botScoreText");
    hintSkillButton = Part<SkillButton>(root, "hintSkillButton");
    swapSkillButton = Part<SkillButton>(root, "swapSkillButton");
    hindsightSkillButton = Part<SkillButton>(root, "hindsightSkillButton");
    newWordSkillButton = Part<SkillButton>(root, "newWordSkillButton");
    radarSkillButton = Part<SkillButton>(root, "radarSkillButton");
    gameTimerGO = PartObject(root, "gameTimerGO");
    gameTimerText = Part<Engine::UI::Text>(root, "gameTimerText");
    playerStarImage = Part<Engine::UI::Image>(root, "playerStarImage");
    whichLevelText = Part<Engine::UI::Text>(root, "whichLevelText");
    if (auto* exit = ScreenParts::Find<Engine::UI::Button>(root, kPanel, "ExitButton")) {
        exit->onClick.AddListener([this] { ExitGameButtonClick(); });
    }
    if (auto* settings = ScreenParts::Find<Engine::UI::Button>(root, kPanel, "SettingsButton")) {
        settings->onClick.AddListener([this] { SettingsButtonClick(); });
    }
}

void UIGame::OnEnable() {
    UIElement::OnEnable();
    // An id of 0 stands for "not subscribed". The test keeps a repeated enable from adding a
    // second listener, whose id would overwrite the first and leave that one impossible to remove.
    if (arrangeListener == 0) {
        arrangeListener = UISettings::ArrangeRequested().AddListener([this] { BeginArrange(); });
    }
}

void UIGame::OnDisable() {
    StopListeningForArrange();
    UIElement::OnDisable();
}

// Runs from both OnDisable and OnDestroy. Resetting the id to 0 makes the second call do nothing.
// The listener captures a bare this, so it must be gone before the screen is.
void UIGame::StopListeningForArrange() {
    if (arrangeListener != 0) {
        UISettings::ArrangeRequested().RemoveListener(arrangeListener);
        arrangeListener = 0;
    }
}

void UIGame::BeginArrange() {
    // The edit bar is expected on the panel's own object, not on a child found by name.
    if (auto* bar = Owner().GetComponent<Utilities::UI::UIDraggableEditBar>()) {
        bar->Begin();
    } else {
        Engine::Logger::Error("UIGame: no UIDraggableEditBar on the race screen to arrange");
    }
}

void UIGame::OnDestroy() {
    StopListeningForArrange();
    // Another screen may have prepared itself and taken the link meanwhile; the comparison keeps
    // this one from clearing a link that is no longer its own.
    if (RaceLinks::screen == this) {
        RaceLinks::screen = nullptr;
    }
    UIElement::OnDestroy();
}

// May run again for a later race: the lookups and the listeners are guarded by flags, while names,
// level, scores, boosters and stars are drawn anew each time.
void UIGame::Prepare() {
    BindParts();
    // The animators are sought on the objects that carry the score texts, so BindParts has to come
    // first. Without a text or an animator the score is still written, just without the blink.
    playerScoreAnimator =
        playerScoreText ? playerScoreText->Owner().GetComponent<Engine::UI::Animator>() : nullptr;
    botScoreAnimator = botScoreText ? botScoreText->Owner().GetComponent<Engine::UI::Animator>() : nullptr;
    // A flag separate from partsBound, because boosters are connected here and not in BindParts.
    // Connecting them on each Prepare would make one tap use several boosters.
    if (!connected) {
        connected = true;
        for (SkillButton* button : {hintSkillButton.Get(), swapSkillButton.Get(), hindsightSkillButton.Get(),
                                    newWordSkillButton.Get(), radarSkillButton.Get()}) {
            ConnectBooster(button);
        }
    }

    const Player& player = Player::ins();
    AvatarBadge::Show(playerProfilePic.Get(), player.Name, AvatarBadge::Initial(player.Name));
    AvatarBadge::ShowFlag(playerCountryImage.Get(), AvatarBadge::PlayerCountry());
    // Without a level manager the bot's name, picture and flag stay as they were last drawn.
    if (LevelManager* level = LevelManager::ins()) {
        const Bot& bot = level->bot;
        Write(botNameText.Get(), bot.user_name);
        AvatarBadge::Show(botProfilePic.Get(), bot.user_name, AvatarBadge::Initial(bot.user_name));
        AvatarBadge::Show(botCountryImage.Get(), bot.country,
                          Engine::TextCase::ToUpperInvariant(bot.country));
    }

    if (Engine::UI::Text* text = whichLevelText.Get()) {
        // For level 7 this is the upper-cased term followed by " 7". The number comes from
        // PlayedLevel(), not from the profile directly.
        text->SetText(
            Engine::TextCase::ToUpperInvariant(Engine::Localization::Main().Get(RaceNames::Terms::Level)) +
            " " + std::to_string(LevelManager::PlayedLevel()));
        text->Owner().SetActive(true);
    }

    // Published once the parts are bound and the boosters connected, so a caller coming through
    // the link finds the Refs already filled.
    RaceLinks::screen = this;
    // The clock starts in the frame that asks for this screen, before it has loaded.
    if (GameTimer* timer = GameTimer::ins(); timer && timer->gameTimerRoutine) {
        timer->UpdateTimerText();
    }
    // These pull the current values from the managers, so the screen is right even if scores or
    // stars changed before the link was set. Both scores also get their Blink trigger here.
    UpdatePlayerScoreUI();
    UpdateBotScoreUI();
    UpdateHintSkillUI();
    UpdateSwapSkillUI();
    UpdateRadarSkillUI();
    UpdateHindsightSkillUI();
    UpdateNewWordSkillUI();
    SetPlayerStarSlider();
    SetBotStarSlider();
}

void UIGame::ConnectBooster(SkillButton* skill) {
    if (skill) {
        // The screen may be prepared before its buttons first become active.
        skill->BindParts();
    }
    if (!skill || !skill->button) {
        return;
    }
    // Copied into the listener, which therefore doesn't need the button later. A change to the
    // button's tokenType after this point has no effect on what the tap uses.
    const TokenType type = skill->tokenType;
    skill->button->onClick.AddListener([type] {
        // Looked up at each tap rather than captured, so the booster goes to the player manager of
        // that moment; with none, the tap does nothing.
        PlayerManager* player = PlayerManager::ins();
        if (!player) {
            return;
        }
        player->UseBooster(type);
    });
}

// Null when the panel has no such button, so callers must check the result.
Engine::Object* UIGame::SwapSkillButtonObject() {
    SkillButton* skill = swapSkillButton.Get();
    return skill ? &skill->Owner() : nullptr;
}

// ---- scores and stars

void UIGame::UpdatePlayerScoreUI(int score) {
    // The trigger is set on every call, even when the score is the same as before. Callers that
    // don't want a blink have to compare first.
    Write(playerScoreText.Get(), std::to_string(score));
    if (Engine::UI::Animator* animator = playerScoreAnimator.Get()) {
        animator->SetTrigger("Blink");
    }
}

void UIGame::UpdateBotScoreUI(int score) {
    Write(botScoreText.Get(), std::to_string(score));
    if (Engine::UI::Animator* animator = botScoreAnimator.Get()) {
        animator->SetTrigger("Blink");
    }
}

// Without a player manager the score is drawn as 0.
void UIGame::UpdatePlayerScoreUI() {
    const PlayerManager* player = PlayerManager::ins();
    UpdatePlayerScoreUI(player ? player->gameScore : 0);
}

void UIGame::UpdateBotScoreUI() {
    const BotPlayer* bot = BotPlayer::ins();
    UpdateBotScoreUI(bot ? bot->gameScore : 0);
}

void UIGame::SetPlayerStarSlider(int stars, int maxStar) {
    // Each side hands over its own tween handle. With a shared one, an update of the bot's bar
    // would stop the player's bar halfway.
    SetStarBar(playerStarSlider.Get(), playerStarSliderFill.Get(), playerStarText.Get(), stars, maxStar,
               playerStarTween);
}

void UIGame::SetBotStarSlider(int stars, int maxStar) {
    SetStarBar(botStarSlider.Get(), botStarSliderFill.Get(), botStarText.Get(), stars, maxStar, botStarTween);
}

void UIGame::SetPlayerStarSlider() {
    const PlayerManager* player = PlayerManager::ins();
    const LevelManager* level = LevelManager::ins();
    // Missing managers count as 0 stars and a maximum of 0, which SetStarBar draws as an empty bar
    // with "0/0".
    SetPlayerStarSlider(player ? player->gameStar : 0, level ? level->maxStar : 0);
}

void UIGame::SetBotStarSlider() {
    const BotPlayer* bot = BotPlayer::ins();
    const LevelManager* level = LevelManager::ins();
    SetBotStarSlider(bot ? bot->gameStar : 0, level ? level->maxStar : 0);
}

void UIGame::SetStarBar(Engine::UI::Slider* slider, Engine::Object* fill, Engine::UI::Text* text, int stars,
                        int maxStar, Engine::TweenHandle& tween) {
    // The fill is switched off at 0 stars. It and the text change at once; the slider alone is
    // animated, and a missing slider doesn't hold back the other two.
    ScreenParts::SetActive(fill, stars != 0);
    Write(text, StarBarText(stars, maxStar));
    if (!slider) {
        return;
    }
    // A level without stars (no table row loaded yet) shows an empty bar instead of dividing by 0.
    const float target =
        maxStar > 0 ? std::clamp(static_cast<float>(stars) / static_cast<float>(maxStar), 0.0f, 1.0f) : 0.0f;
    // Stops the animation of an earlier update; otherwise two tweens would write different values
    // to the same slider. For 3 stars of 12 the new target is 0.25, and for 15 of 12 the clamp
    // holds it at 1.
    tween.Kill();
    // Both lambdas keep this Ref instead of the raw pointer and test it on each use, because the
    // tween runs on for kStarBarSeconds after this method returns and the slider may be gone by
    // then.
    Engine::Ref<Engine::UI::Slider> bar(slider);
    tween = Engine::Tween::To<float>([bar] { return bar ? bar->Value() : 0.0f; },
                                     [bar](float v) {
                                         if (bar) {
                                             bar->SetValueWithoutNotify(v);
                                         }
                                     },
                                     target, kStarBarSeconds)
                .SetTarget(slider->LifeToken(), slider);
}

void UIGame::SetGameTimerText(const std::string& text) {
    Write(gameTimerText.Get(), text);
}

void UIGame::SetVisible(bool visible) {
    // Switches the panel's object directly instead of going through Hide().
    Owner().SetActive(visible);
}

// ---- booster buttons

void UIGame::UpdateGameCountButton(SkillButton* button, int count, bool unlimited) {
    if (!button) {
        return;
    }
    // The unlimited form is shown with its count switched off, whatever the count is. The other
    // branch clears the infinite mark, so a button last drawn as unlimited goes back to showing
    // its number.
    if (unlimited) {
        button->SetShown(true);
        button->SetInfo(false, count);
        button->SetInfinite(true);
    } else {
        button->SetInfinite(false);
    }
    // The background follows the count even in the unlimited form: unlimited with count 0 is shown
    // without it, unlimited with count 3 is shown with it.
    if (count <= 0) {
        button->SetBgActive(false);
        // Unlimited with count 0 must skip this, or the count hidden above would come back as a 0.
        // A limited button at 0 keeps its place and shows the 0.
        if (!unlimited) {
            button->SetInfo(true, count);
        }
    } else {
        button->SetBgActive(true);
        button->SetShown(true);
        button->SetInfo(!unlimited, count);
    }
}

void UIGame::UpdateProfileCountButton(SkillButton* button, int count) {
    if (!button) {
        return;
    }
    // Unlike the per-game boosters, an empty one disappears. Its old number stays on the hidden
    // button and is rewritten by the next call with a positive count.
    if (count <= 0) {
        button->SetShown(false);
        return;
    }
    button->SetShown(true);
    button->SetInfo(true, count);
}

void UIGame::UpdateHintSkillUI() {
    const SettingsManager* settings = SettingsManager::ins();
    // Two sources meet here: the count comes from the settings manager, 0 without one, and the
    // unlimited flag from the profile.
    UpdateGameCountButton(hintSkillButton.Get(), settings ? settings->hintToken : 0,
                          Player::ins().hasInfiniteClue);
}

void UIGame::UpdateSwapSkillUI() {
    const SettingsManager* settings = SettingsManager::ins();
    UpdateGameCountButton(swapSkillButton.Get(), settings ? settings->swapToken : 0,
                          Player::ins().hasInfSkip);
}

void UIGame::UpdateRadarSkillUI() {
    const SettingsManager* settings = SettingsManager::ins();
    // The radar has no unlimited form, so the flag is fixed.
    UpdateGameCountButton(radarSkillButton.Get(), settings ? settings->radarToken : 0, false);
}

void UIGame::UpdateHindsightSkillUI() {
    UpdateProfileCountButton(hindsightSkillButton.Get(), Player::ins().Tokens.hindsightToken);
}

void UIGame::UpdateNewWordSkillUI() {
    UpdateProfileCountButton(newWordSkillButton.Get(), Player::ins().Tokens.newWordToken);
}

// ---- buttons

void UIGame::SettingsButtonClick() {
    auto* manager = Utilities::UI::UIManager::ins();
    if (manager == nullptr) {
        return;
    }
    // The callback gets a Ref rather than this, since it is run by the panel manager and the race
    // screen may be gone when that happens.
    Engine::Ref<UIGame> self(this);
    manager->ShowPanel(UISettings::kPanelName, 0, nullptr, 0.0f, false, [self](Engine::Object* panel) {
        UIGame* screen = self.Get();
        auto* settings = panel ? panel->GetComponent<UISettings>() : nullptr;
        // A missing panel, a panel without UISettings or a vanished race screen ends it here, and
        // uiSettings keeps its earlier value.
        if (screen == nullptr || settings == nullptr) {
            return;
        }
        screen->uiSettings = panel;
        settings->Prepare();
    });
}

void UIGame::ExitGameButtonClick() {
    if (auto* manager = Utilities::UI::UIManager::ins()) {
        manager->ShowPanel(RaceNames::Panels::ExitGame);
    }
}
