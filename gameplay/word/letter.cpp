/*
 * Runs a letter cube from the pile to the word bar. When the held cube enters the detector,
 * OnTriggerEnter calls Check, which asks the race state for a verdict and either keeps the cube
 * held, sends it back to physics or fixes it in place. A placed cube is passed on to the level,
 * and its stars are paid out over time by a coroutine. The race state decides the result; the code
 * here only carries it out on the cube, the grabber and the screen.
 */
#include "gameplay/word/letter.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/audio/haptics.h"
#include "engine/core/logger.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/localization/text_case.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "gameplay/race/race_state.h"
#include "gameplay/session/race_links.h"
#include "gameplay/session/race_names.h"
#include "progress/profile/player.h"

namespace {

// Matches the length of a star's flight, so the sound and the star bar follow as the star arrives.
constexpr float kStarSeconds = 0.25f;

void RefreshPlayerUI() {
    const RaceState& race = RaceState::Current();
    if (RaceLinks::screen) {
        RaceLinks::screen->UpdatePlayerScoreUI(race.player.score);
        RaceLinks::screen->SetPlayerStarSlider(race.player.stars, race.maxStar);
    }
}

}  // namespace

// Only the first char of value counts: "apple" gives 'A'. An empty value gives 0.
char Letter::UpperValue() const {
    if (value.empty()) {
        return 0;
    }
    return Engine::TextCase::ToUpperInvariant(value.substr(0, 1)).front();
}

// A missing or non-text field leaves the current value as it was.
void Letter::Deserialize(const nlohmann::json& fields) {
    if (auto it = fields.find("value"); it != fields.end()) {
        if (it->is_string()) {
            value = it->get<std::string>();
        } else {
            Engine::Logger::Warning("Letter: field \"value\" is not text; ignored.");
        }
    }
}

Engine::Rigidbody* Letter::Body() const {
    return Owner().GetComponent<Engine::Rigidbody>();
}

Engine::BoxCollider* Letter::Collider() const {
    return Owner().GetComponent<Engine::BoxCollider>();
}

void Letter::SetKinematic(bool kinematic) {
    if (Engine::Rigidbody* body = Body()) {
        body->SetKinematic(kinematic);
    }
}

void Letter::SetDefaultMaterial() {
    assignedMaterial = RaceLinks::level ? RaceLinks::level->DefaultLook() : std::string();
}

// Without a level, or when it offers an empty look, the cube keeps the look it has;
// SetDefaultMaterial clears it when there is no level.
void Letter::SetRandomMaterial() {
    if (RaceLinks::level) {
        if (std::string look = RaceLinks::level->RandomLook(); !look.empty()) {
            assignedMaterial = std::move(look);
        }
    }
}

// Uses the grabber's Clear, not Release, so the cube returns to physics without the drop push.
void Letter::SendGrabbedLetterBack() {
    if (RaceLinks::grabber) {
        RaceLinks::grabber->Clear();
    }
    SetKinematic(false);
}

void Letter::FlashWrong() {
    wrongFlashStart = Engine::Time::Elapsed();
    RaceLinks::PlaySound(RaceNames::Sounds::WrongCube);
    if (Player::HasInstance() && Player::ins().Settings.VibrationStatus) {
        Engine::Haptics::Impact(Engine::HapticStyle::Light);
    }
}

// Computed from the start time on each call, so nothing has to switch the flash off. A negative
// start means no flash was begun, and a new wrong drop restarts the blinking.
bool Letter::WrongFlashOn() const {
    if (wrongFlashStart < 0.0) {
        return false;
    }
    const double since = Engine::Time::Elapsed() - wrongFlashStart;
    if (since < 0.0 || since >= kWrongFlashSeconds) {
        return false;
    }
    // On for the first half of each blink.
    const double blink = kWrongFlashSeconds / kWrongBlinks;
    return std::fmod(since, blink) < blink / 2.0;
}

void Letter::OnTriggerEnter(Engine::Object* other) {
    if (!other || !other->CompareTag(kDetectorTag)) {
        return;
    }
    // Loose cubes that roll into the detector must not count as drops; only the held one does.
    if (!RaceLinks::grabber || RaceLinks::grabber->SelectedLetter() != this) {
        return;
    }
    Check();
}

// Returns true only when the cube was placed. Every other verdict leaves used, the collider and
// the look untouched.
bool Letter::Check() {
    const RaceState::DropResult result = RaceState::Current().DropLetter(UpperValue());
    switch (result.drop) {
        case RaceState::Drop::Ignored:
            // Between words and while the win closes the cube stays held; it counts when it enters again.
            return false;
        case RaceState::Drop::Refused:
            SendGrabbedLetterBack();
            return false;
        case RaceState::Drop::Wrong:
            SendGrabbedLetterBack();
            FlashWrong();
            return false;
        case RaceState::Drop::Placed:
            break;
    }
    if (RaceLinks::grabber) {
        RaceLinks::grabber->Clear();
    }
    // From here the cube belongs to its slot: with the collider off and the body kinematic, the
    // pile can no longer push it and gravity cannot pull it down.
    used = true;
    if (Engine::BoxCollider* collider = Collider()) {
        collider->SetEnabled(false);
    }
    SetKinematic(true);
    SetDefaultMaterial();
    RefreshPlayerUI();
    if (result.starFlight) {
        StartCoroutine(StarScoreVFXRoutine(result.flyingStars, result.slot));
    }
    if (RaceLinks::level) {
        RaceLinks::level->LetterPlaced(*this, result);
    }
    return true;
}

// Lands the stars one by one. With 2 stars, the first lands in the race state at 0.25 s and sounds
// at 0.5 s, when the second lands; that one sounds at 0.75 s.
Engine::Routine Letter::StarScoreVFXRoutine(int stars, int /*slotIndex: the cube sits in it*/) {
    starScoreVFXActive = true;
    co_await Engine::WaitForSeconds(kStarSeconds);
    if (Player::ins().Settings.VibrationStatus) {
        Engine::Haptics::Impact(Engine::HapticStyle::Medium);
    }
    for (int i = 0; i < stars; ++i) {
        // The race state gets the star as its flight starts, while this routine redraws the bar
        // only after the wait below.
        RaceState::Current().LandPlayerStar();
        if (RaceLinks::effects) {
            RaceLinks::effects->StarFlight(Owner().Position());
        }
        co_await Engine::WaitForSeconds(kStarSeconds);
        RaceLinks::PlaySound(RaceNames::Sounds::StarSound(i + 1));
        RefreshPlayerUI();
    }
    starScoreVFXActive = false;
}
