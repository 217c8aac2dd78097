/*
 * Runs the bonus window as one coroutine: a delay, a wait until the race is free, then the badge,
 * the multiplier, a draining ring and a trail along the waypoints, all lasting bonusTime. The
 * multiplier lives in the race state and is read back here through a reference. ResetBonus can end
 * the sequence at any stage, so it has to undo the badge, tweens, ring, multiplier and routine
 * together.
 */
#include "gameplay/word/score_manager.h"

#include <nlohmann/json.hpp>

#include "engine/core/logger.h"
#include "engine/core/object_tweens.h"
#include "engine/core/random.h"
#include "engine/core/scene_manager.h"
#include "engine/core/tweens.h"
#include "gameplay/race/race_state.h"

std::string ScoreManager::BonusText(int multiplier) {
    std::string text(1, 'X');
    text += std::to_string(multiplier);
    return text;
}

void ScoreManager::StartBonus() {
    // A new start replaces a routine still pending, so two of them never open and close the window
    // against each other.
    if (startBonusRoutine) {
        StopCoroutine(startBonusRoutine);
    }
    startBonusRoutine = StartCoroutine(StartBonusRoutine());
}

void ScoreManager::ResetBonus() {
    SetBadgeVisible(false);
    // The ring tween writes bonusRadialFill through its setter, so it is killed before the value
    // is put back; otherwise it could go on draining the reset ring.
    KillTweens();
    bonusRadialFill = kRingStart;
    race.CloseBonus();
    if (startBonusRoutine) {
        StopCoroutine(startBonusRoutine);
        startBonusRoutine = {};
    }
}

Engine::Object* ScoreManager::Badge() {
    // The search repeats on each call until the badge exists, then the stored reference is used.
    // BadgeVisible reads only that reference and so answers false before the first successful
    // search.
    if (!bonus && !bonusName.empty()) {
        bonus = Engine::SceneManager::FindObject(bonusName, true);
    }
    return bonus.Get();
}

void ScoreManager::SetBadgeVisible(bool visible) {
    if (Engine::Object* badge = Badge()) {
        badge->SetActive(visible);
    }
}

bool ScoreManager::BadgeVisible() const {
    const Engine::Object* badge = bonus.Get();
    return badge && badge->ActiveSelf();
}

void ScoreManager::Deserialize(const nlohmann::json& fields) {
    if (auto it = fields.find("bonusTime"); it != fields.end()) {
        // Zero and negative times are refused because this value is the length of both the ring
        // tween and the trail's whole path.
        if (it->is_number() && it->get<float>() > 0.0f) {
            bonusTime = it->get<float>();
        } else {
            Engine::Logger::Warning("ScoreManager: field \"bonusTime\" needs a positive number; kept 3.");
        }
    }
    if (auto it = fields.find("bonus"); it != fields.end()) {
        if (it->is_string()) {
            bonusName = it->get<std::string>();
        } else {
            Engine::Logger::Warning("ScoreManager: field \"bonus\" needs an object name; ignored.");
        }
    }
}

void ScoreManager::OnDisable() {
    KillTweens();
    startBonusRoutine = {};
}

void ScoreManager::KillTweens() {
    Engine::Tweens::Default().KillTarget(this);
    if (Engine::Object* trail = bonusTrailVFX.Get()) {
        Engine::Tweens::Default().KillTarget(trail);
    }
}

Engine::Routine ScoreManager::StartBonusRoutine() {
    const auto [earliest, latest] = race.BonusOpening();
    // A random delay is drawn only from a real range; when latest is not above earliest, the wait
    // is exactly earliest.
    const float wait = latest > earliest ? Engine::Random::Default().Range(earliest, latest) : earliest;
    co_await Engine::WaitForSeconds(wait);
    co_await Engine::WaitWhile([this] { return race.nextingWord; });
    co_await Engine::WaitWhile([this] { return race.clueShowing; });

    bonusRadialFill = kRingStart;
    SetBadgeVisible(true);
    // The + 1 lets kMaxBonus itself be drawn. The race is opened before the text is made, since
    // bonusValue refers to the race's own number.
    race.OpenBonus(Engine::Random::Default().Range(kMinBonus, kMaxBonus + 1));
    bonusValueText = BonusText(bonusValue);
    Engine::Tween::To<float>([this] { return bonusRadialFill; }, [this](float v) { bonusRadialFill = v; },
                             0.0f, bonusTime)
        .SetEase(Engine::Ease::Linear)
        .SetTarget(LifeToken(), this);

    Engine::Object* trail = bonusTrailVFX.Get();
    if (trail && !waypoints.empty() && waypoints.front()) {
        trail->SetPosition(waypoints.front()->Position());
    }
    if (waypoints.size() > 1) {
        // The legs share bonusTime equally: 3 seconds over 4 waypoints makes 3 legs of 1 second.
        // The size check above keeps the divisor at 1 or more.
        const float leg = bonusTime / static_cast<float>(waypoints.size() - 1);
        for (std::size_t i = 1; i < waypoints.size(); ++i) {
            // The trail is fetched again after every wait because it may have been destroyed
            // meanwhile. A missing trail or waypoint skips the move but not the wait, so the
            // window keeps its length.
            trail = bonusTrailVFX.Get();
            if (trail && waypoints[i]) {
                Engine::ObjectTweens::Move(*trail, waypoints[i]->Position(), leg)
                    .SetEase(Engine::Ease::Linear);
            }
            co_await Engine::WaitForSeconds(leg);
        }
    } else {
        co_await Engine::WaitForSeconds(bonusTime);
    }

    SetBadgeVisible(false);
    race.CloseBonus();
    startBonusRoutine = {};
}
