#pragma once

#include <string>

namespace Engine {
class Object;
}

// The race screen ("UIGame") as the race logic sees it. The real screen implements it when it is
// shown; tests record the calls. Every call happens on the main thread, from frame code.
class IRaceScreen {
public:
    virtual ~IRaceScreen() = default;
    // The bot's score label changed.
    virtual void UpdateBotScoreUI(int score) = 0;
    // The bot's star bar: stars out of the level's maximum.
    virtual void SetBotStarSlider(int stars, int maxStar) = 0;
    virtual void UpdatePlayerScoreUI(int score) = 0;
    virtual void SetPlayerStarSlider(int stars, int maxStar) = 0;
    // The seconds left, already formatted.
    virtual void SetGameTimerText(const std::string& text) = 0;
    // The whole race screen shown or hidden (the clue hides it).
    virtual void SetVisible(bool visible) = 0;

    // A booster was spent: its button redraws its count. A screen without booster buttons ignores
    // these.
    virtual void UpdateHintSkillUI() {}
    virtual void UpdateSwapSkillUI() {}
    virtual void UpdateRadarSkillUI() {}
    virtual void UpdateHindsightSkillUI() {}
    virtual void UpdateNewWordSkillUI() {}
    // The swap button's object, where the level 3 tutorial points its hand; none when the screen
    // has no such button.
    virtual Engine::Object* SwapSkillButtonObject() { return nullptr; }
};
