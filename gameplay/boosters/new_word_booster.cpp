/*
 * Spawns a cube for each letter from the current index to the end of the word, then outlines and
 * pulses all of them together. The cubes are held as references across the waits, because a cube
 * may be destroyed before the outlines come off; that outcome decides whether usingNewWord is
 * cleared.
 */
#include "gameplay/boosters/new_word_booster.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/physics/rigidbody.h"
#include "gameplay/boosters/booster_moves.h"
#include "gameplay/boosters/outline_pulse.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/session/race_links.h"
#include "progress/profile/player.h"

Engine::Routine NewWordBooster::Run(Engine::Component& host, bool& usingNewWord, OutlinePulse& pulse) {
    usingNewWord = true;
    BoosterMoves::PauseBot();
    Player::ins().Tokens.UseNewWordToken(1);
    if (RaceLinks::screen) {
        RaceLinks::screen->UpdateNewWordSkillUI();
    }
    LevelManager* level = LevelManager::ins();
    const std::string word = level ? level->GetCurrentWord() : std::string();
    const int start = level ? level->currentLetterIndex : 0;

    std::vector<Engine::Ref<Letter>> dropped;
    for (int i = std::max(start, 0); i < static_cast<int>(word.size()); ++i) {
        // One cube per frame, the first without a wait, so the cubes do not all appear at the
        // shared spawn point in the same frame.
        if (i > start) {
            co_await Engine::NextFrame();
        }
        level = LevelManager::ins();
        const LetterTemplate* source =
            level ? level->FindTemplate(word[static_cast<std::size_t>(i)]) : nullptr;
        Letter* cube = source ? source->Instantiate() : nullptr;
        // No level, no template or a failed spawn skips this letter only. Past this check `level`
        // is known to be set, since the cube came from its template.
        if (!cube) {
            continue;
        }
        cube->Owner().SetPosition(kSpawn);
        cube->Owner().SetRotation(Engine::Random::Default().Rotation());
        cube->SetRandomMaterial();
        cube->SetKinematic(false);
        // Joining the level's list is what lets NextLetterInScene and the hindsight find the new
        // cube.
        level->spawnedAllLetters.emplace_back(cube);
        if (Engine::Rigidbody* body = cube->Body()) {
            body->AddForce(glm::vec3(0.0f, -kForce, 0.0f), Engine::ForceMode::Force);
        }
        dropped.emplace_back(cube);
    }

    co_await Engine::WaitForSeconds(1.0);
    for (const Engine::Ref<Letter>& cube : dropped) {
        BoosterMoves::SetOutline(cube.Get(), true);
    }
    // Two pulses of 0.5 seconds each way take 2 seconds, the length of the wait that follows.
    pulse.Pulse(host, 2, 0.5f);
    co_await Engine::WaitForSeconds(2.0);
    pulse.Restore();
    bool allThere = true;
    for (const Engine::Ref<Letter>& cube : dropped) {
        if (cube) {
            BoosterMoves::SetOutline(cube.Get(), false);
        } else {
            allThere = false;
        }
    }
    // A cube placed and cleared with its word meanwhile ends the routine here: the booster stays
    // spent for the rest of the level.
    if (allThere) {
        usingNewWord = false;
    }
}
