#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/tween_handle.h"
#include "progress/chests/chest_type.h"

namespace Engine::UI {
class Button;
class Image;
class Slider;
class Text;
}  // namespace Engine::UI

// The home screen of the menu: level, coins and stars, the two chest bars, the radial bar towards the
// next mini game, the play, add-coin and settings buttons. Entering it runs the entry sequence, which
// opens the mini game while the level has reached its threshold; full chests open from their bars and
// their coins fly into the coin counter. Parts by the names in MenuNames.
class UIMainMenu : public Engine::Component {
public:
    static constexpr float kBarSeconds = 1.8f;
    static constexpr float kPlayWaitSeconds = 0.5f;
    static constexpr int kMaxFlyingCoins = 20;
    static constexpr int kCoinSounds = 20;
    static constexpr float kCoinStepSeconds = 0.1f;
    static constexpr float kCoinFlightSeconds = 0.5f;
    // How long a chest left unclaimed waits for its panel to load before it is granted without it.
    static constexpr double kPanelLoadSeconds = 2.0;

    // parts
    Engine::Ref<Engine::UI::Image> levelRadialSlider;
    Engine::Ref<Engine::UI::Slider> levelChestSlider, starChestSlider;
    Engine::Ref<Engine::Object> levelChestFill, starChestFill;
    Engine::Ref<Engine::UI::Text> levelChestText, starChestText;
    // templates of the flying coin (prefab addresses)
    std::string coinIconLevelChest = "Menu/FlyingCoin";
    std::string coinIconStarChest = "Menu/FlyingCoin";
    Engine::Ref<Engine::Object> playerCoinImage;
    Engine::Ref<Engine::UI::Text> playerCoinText, playerStarText, playerLevelText;
    Engine::Ref<Engine::UI::Button> playButton, addCoinButton, settingsButton;
    Engine::Ref<Engine::UI::Button> levelChestButton, starChestButton;
    // the opened panels
    Engine::Ref<Engine::Object> uiMiniGame, uiChest, uiBoosters, uiSettings;
    // state
    bool miniGameActive = false;
    bool levelChestActive = false;
    bool checkMiniGameAgain = false;

    void Prepare();
    void UpdatePlayerLevelText();
    void UpdatePlayerCoinText();
    void UpdatePlayerStarText();
    void CheckSliders();
    void CheckLevelChest();
    void CheckStarChest();
    void CoinsAnimation(float coinsAmount, ChestType chestType);
    void PlayButtonClick();
    void AddCoinButtonClick();
    void SettingsButtonClick();
    void SetLevelSlider();
    void SetLevelChestSlider();
    void SetStarChestSlider();
    // The menu's input (its event system) on or off.
    static void SetInput(bool on);
    // The entry sequence or a chest routine is under way (a chest shown for its claim is not).
    bool Busy() const;

    // fields: "coinIconLevelChest", "coinIconStarChest" (prefab addresses)
    void Deserialize(const nlohmann::json& fields) override;
    void Awake() override;
    void OnDestroy() override;
    void BindParts();

private:
    static Engine::Routine EntrySequence(Engine::Ref<UIMainMenu> menu);
    // The entry sequence is over (tells the scene's tutorials, see MenuNames::kEventHomeScreenIdle).
    static void EntryIdle();
    static Engine::Routine MiniGameCheck(Engine::Ref<UIMainMenu> menu);
    static Engine::Routine LevelChestRoutine(Engine::Ref<UIMainMenu> menu);
    static Engine::Routine StarChestRoutine(Engine::Ref<UIMainMenu> menu);
    static Engine::Routine PendingChestRoutine(Engine::Ref<UIMainMenu> menu);
    static Engine::Routine PlayRoutine(Engine::Ref<UIMainMenu> menu);
    static Engine::Routine CounterRoutine(Engine::Ref<UIMainMenu> menu, int amount);
    static Engine::Routine CoinSoundRoutine(Engine::Ref<UIMainMenu> menu);
    static Engine::Routine FlyingCoinsRoutine(Engine::Ref<UIMainMenu> menu, int count,
                                              std::string coinTemplate, ChestType chestType);
    // Shows the chest panel for `type` (releasing one held from before).
    void OpenChestPanel(ChestType type);
    // Grants a pending chest reward without its panel, with the coin flight.
    void GrantPendingChest();
    void AnimateSlider(Engine::UI::Slider* slider, Engine::TweenHandle& tween, float to);
    static void PlaySound(const char* name);

    bool partsBound = false;
    bool prepared = false;
    // listens to the market's purchases, which change the coins shown here
    int coinsListener = 0;
    // chest panels opened so far: a released old panel must not clear the new one's flag
    int chestOpenings = 0;
    // the entry sequence waits for the player to claim a chest left unclaimed: not busy meanwhile
    bool awaitingClaim = false;
    Engine::RoutineHandle entryRoutine, levelChestRoutine, starChestRoutine;
    Engine::TweenHandle radialTween, levelChestTween, starChestTween;
};
