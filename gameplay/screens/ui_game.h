#pragma once

#include <functional>
#include <string>

#include "engine/core/ref.h"
#include "engine/core/tween_handle.h"
#include "framework/ui/ui_base.h"
#include "gameplay/screens/skill_button.h"
#include "gameplay/session/race_names.h"
#include "gameplay/session/race_screen.h"

namespace Engine::UI {
class Animator;
class Image;
class Slider;
class Text;
}  // namespace Engine::UI

// The race screen "UIGame": both players' pictures, scores and star bars, the clock, the level and
// the booster buttons. While shown and prepared it is the race's screen link.
class UIGame : public Utilities::UI::UIElement, public IRaceScreen {
public:
    static constexpr const char* kPanelName = RaceNames::Panels::Game;
    static constexpr float kStarBarSeconds = 1.0f;

    // The line under a star bar: "s/m" below the maximum (or without one), the localised "Full" from it on.
    static std::string StarBarText(int stars, int maxStar);

    // Looks up the parts, connects the buttons and draws the start of the race.
    void Prepare();

    // IRaceScreen
    void UpdateBotScoreUI(int score) override;
    void SetBotStarSlider(int stars, int maxStar) override;
    void UpdatePlayerScoreUI(int score) override;
    void SetPlayerStarSlider(int stars, int maxStar) override;
    void SetGameTimerText(const std::string& text) override;
    void SetVisible(bool visible) override;

    // The same, reading the race managers.
    void UpdatePlayerScoreUI();
    void UpdateBotScoreUI();
    void SetPlayerStarSlider();
    void SetBotStarSlider();

    // booster buttons
    void UpdateHintSkillUI() override;
    void UpdateSwapSkillUI() override;
    void UpdateRadarSkillUI() override;
    void UpdateHindsightSkillUI() override;
    void UpdateNewWordSkillUI() override;
    Engine::Object* SwapSkillButtonObject() override;

    void ExitGameButtonClick();
    // Opens the settings panel over the race; its music slider only changes the stored value here.
    void SettingsButtonClick();

    void Awake() override;
    // Finds the parts and connects the buttons, once.
    void BindParts();
    bool partsBound = false;
    // While the race screen is up, the settings panel's "arrange the buttons" starts its edit bar.
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // parts, found by name when the panel is created
    Engine::Ref<Engine::Object> playerProfilePic, playerCountryImage;
    Engine::Ref<Engine::UI::Slider> playerStarSlider;
    Engine::Ref<Engine::Object> playerStarSliderFill;
    Engine::Ref<Engine::UI::Text> playerStarText;
    Engine::Ref<Engine::UI::Text> botNameText;
    Engine::Ref<Engine::Object> botProfilePic, botCountryImage;
    Engine::Ref<Engine::UI::Slider> botStarSlider;
    Engine::Ref<Engine::Object> botStarSliderFill;
    Engine::Ref<Engine::UI::Text> botStarText;
    Engine::Ref<Engine::UI::Text> playerScoreText, botScoreText;
    Engine::Ref<Engine::UI::Animator> playerScoreAnimator, botScoreAnimator;
    Engine::Ref<SkillButton> hintSkillButton, swapSkillButton, hindsightSkillButton, newWordSkillButton,
        radarSkillButton;
    Engine::Ref<Engine::Object> gameTimerGO;
    Engine::Ref<Engine::UI::Text> gameTimerText;
    Engine::Ref<Engine::UI::Image> playerStarImage;
    Engine::Ref<Engine::UI::Text> whichLevelText;
    Engine::Ref<Engine::Object> uiSettings;  // the settings panel once opened

private:
    void BeginArrange();
    void StopListeningForArrange();
    int arrangeListener = 0;
    void SetStarBar(Engine::UI::Slider* slider, Engine::Object* fill, Engine::UI::Text* text, int stars,
                    int maxStar, Engine::TweenHandle& tween);
    // Clue, swap and radar: the per-game count with an optional unlimited form.
    static void UpdateGameCountButton(SkillButton* button, int count, bool unlimited);
    // Hindsight and new word: the profile's count; none hides the button.
    static void UpdateProfileCountButton(SkillButton* button, int count);
    void ConnectBooster(SkillButton* button);

    Engine::TweenHandle playerStarTween, botStarTween;
    bool connected = false;
};
