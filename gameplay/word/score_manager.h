#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "framework/core/singleton.h"
#include "gameplay/race/race_state.h"

// The bonus window: once per level, for a few seconds, every letter score of both sides is
// multiplied by 2 to 5. The race state keeps the multiplier; this shows and times the window.
class ScoreManager : public Utilities::Singleton<ScoreManager> {
public:
    static constexpr int kMinBonus = 2;
    static constexpr int kMaxBonus = 5;
    static constexpr float kRingStart = 0.5f;

    // Starts the bonus routine (kept in startBonusRoutine).
    void StartBonus();
    // Badge hidden, ring at 0.5, multiplier 1, routine stopped.
    void ResetBonus();
    // The badge shown or hidden (the clue hides it while the window lasts).
    void SetBadgeVisible(bool visible);
    bool BadgeVisible() const;

    // fields: "bonusTime" (seconds), "bonus" (name of the badge object, found when first needed: it
    // comes with the race screen)
    void Deserialize(const nlohmann::json& fields) override;
    void OnDisable() override;

    Engine::Ref<Engine::Object> bonus;   // the badge
    std::string bonusName = "bonus";     // found by this name when bonus is not set
    float bonusRadialFill = kRingStart;  // the badge's draining ring, 0..1
    std::string bonusValueText;
    Engine::Ref<Engine::Object> bonusTrailVFX;
    std::vector<Engine::Ref<Engine::Object>> waypoints;
    float bonusTime = 3.0f;
    RaceState& race = RaceState::Current();
    // the race's multiplier
    const int& bonusValue = race.bonusValue;
    Engine::RoutineHandle startBonusRoutine;

private:
    // "X2" ... "X5", appended rather than prefixed: gcc 12 at -O2 warns falsely about "X" + text.
    static std::string BonusText(int multiplier);
    Engine::Routine StartBonusRoutine();
    void KillTweens();
    Engine::Object* Badge();
};
