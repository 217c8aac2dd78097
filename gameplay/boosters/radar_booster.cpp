/*
 * Fetches the next needed cube: it lifts the cube to the magnet, carries it over the current slot
 * and waits until the letter check marks it as used. Grabbing by the player is off meanwhile, and
 * the grabber is given the cube instead. The cube and the magnet are held as references and tested
 * again after the waits, since the level can be cleared at any of them.
 */
#include "gameplay/boosters/radar_booster.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/object.h"
#include "engine/core/object_tweens.h"
#include "gameplay/boosters/booster_moves.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/session/race_links.h"
#include "progress/profile/player.h"
#include "progress/settings/settings_manager.h"

Engine::Routine RadarBooster::Run(bool& usingRadar) {
    usingRadar = true;
    // The next letter is chosen only after the word change, so the cube matches the word now being
    // spelled.
    co_await BoosterMoves::WaitForTheWord();
    BoosterMoves::PauseBot();
    if (SettingsManager* settings = SettingsManager::ins()) {
        settings->radarToken = 0;
    }
    Player::ins().Tokens.UseRadarToken(1);
    if (RaceLinks::screen) {
        RaceLinks::screen->UpdateRadarSkillUI();
    }
    RaceLinks::StopGrabbing();

    Engine::Ref<Letter> cube = BoosterMoves::NextLetterInScene();
    LevelManager* level = LevelManager::ins();
    Engine::Ref<Engine::Object> magnet = level ? level->magnetGO : Engine::Ref<Engine::Object>();
    if (!cube || !level) {
        // Nothing to fetch: the race goes on as it was.
        RaceLinks::StartGrabbing();
        usingRadar = false;
        co_return;
    }

    Engine::Object& carried = cube->Owner();
    // Without a magnet in the scene the cube travels on its own along the same path.
    Engine::Object* holder = nullptr;
    if (magnet) {
        // Placed before it is shown, so it does not appear at its old position. A cube at (1, 0.5,
        // 2) puts the magnet at (1, 4.5, -0.3).
        magnet->SetPosition(carried.Position() + kOverCube);
        magnet->SetActive(true);
        // The cube hangs from the magnet's first child when there is one, otherwise from the
        // magnet itself.
        holder = magnet->ChildCount() > 0 ? magnet->GetChild(0) : magnet.Get();
    }
    cube->SetKinematic(true);  // hanging from the magnet, not falling
    Engine::TweenHandle turn = Engine::ObjectTweens::LocalRotate(
        carried, glm::quat(glm::radians(level->defaultLetterRotation)), 0.5f);
    BoosterMoves::StopWhenPlaced(turn, cube);
    if (holder) {
        carried.SetParent(holder, true);
        // The target is local, the holder's own origin, so the lift keeps closing in on the magnet
        // even when the magnet starts to move.
        Engine::TweenHandle lift = Engine::ObjectTweens::LocalMove(carried, glm::vec3(0.0f), 0.5f);
        BoosterMoves::StopWhenPlaced(lift, cube);
    } else {
        Engine::TweenHandle lift = Engine::ObjectTweens::Move(carried, carried.Position() + kOverCube, 0.5f);
        BoosterMoves::StopWhenPlaced(lift, cube);
    }
    // Half of the 0.5 second lift: the carry begins while the cube is still rising and turning.
    co_await Engine::WaitForSeconds(0.25);

    if (cube) {
        BoosterMoves::SetTrigger(cube.Get(), true);
        glm::vec3 slot{0.0f};
        level = LevelManager::ins();
        // The slot comes from the index as it is now, after the wait. Without a slot there is no
        // carry, but the cube is still handed to the grabber.
        if (level && BoosterMoves::SlotPosition(level->currentLetterIndex, slot)) {
            if (magnet) {
                // This move is not bound to the cube, so the magnet travels on to its end after
                // the cube has been placed.
                Engine::ObjectTweens::Move(*magnet, slot + kOverSlot, kCarrySeconds);
            } else {
                Engine::TweenHandle carry =
                    Engine::ObjectTweens::Move(cube->Owner(), slot + kOverSlot, kCarrySeconds);
                BoosterMoves::StopWhenPlaced(carry, cube);
            }
        }
        if (RaceLinks::grabber) {
            RaceLinks::grabber->Grab(cube.Get(), true);
        }
    }
    // The cube passes the detector on the way and the letter check places it.
    while (cube && !cube->used) {
        co_await Engine::NextFrame();
    }
    if (!cube) {
        // The level was cleared under the magnet.
        if (magnet) {
            magnet->SetActive(false);
        }
        usingRadar = false;
        co_return;
    }
    co_await Engine::WaitForSeconds(0.25);

    BoosterMoves::ClearGrabber();
    // The cube stays a trigger until it is placed, then becomes solid again.
    BoosterMoves::SetTrigger(cube.Get(), false);
    if (magnet) {
        magnet->SetActive(false);
    }
    RaceLinks::StartGrabbing();
    usingRadar = false;
}
