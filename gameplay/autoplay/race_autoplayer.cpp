/*
 * Decides which cube to deliver next and leaves all touching to `hand`. While the hand is idle,
 * BeforeFrame asks NeededLetter for the wanted character, lets PickCube choose among the spawned
 * cubes and starts a delivery. Outcomes are not consulted: after a lost delivery the next idle
 * frame simply chooses afresh.
 */
#include "gameplay/autoplay/race_autoplayer.h"

#include "gameplay/level/level_manager.h"
#include "gameplay/pile/grabber.h"
#include "gameplay/pile/pile_camera.h"
#include "gameplay/word/letter.h"

RaceAutoplayer::RaceAutoplayer(float reactionSeconds) : hand(reactionSeconds) {}

// Empty without a level or when the index is outside the word: for a three-letter word, indices 0
// to 2 give a letter and 3 gives none.
std::optional<char> RaceAutoplayer::NeededLetter() {
    const LevelManager* level = LevelManager::ins();
    if (!level) {
        return std::nullopt;
    }
    const std::string word = level->GetCurrentWord();
    if (level->currentLetterIndex < 0 || level->currentLetterIndex >= static_cast<int>(word.size())) {
        return std::nullopt;
    }
    return word[static_cast<std::size_t>(level->currentLetterIndex)];
}

// Returns the first matching cube that a ray through its own screen position hits, as one press
// can take it. If none is reachable, the highest match is returned, and nullptr if nothing
// matches.
Letter* RaceAutoplayer::PickCube(const std::vector<Letter*>& cubes, char letter) {
    const Grabber* grabber = Grabber::ins();
    const std::optional<Engine::Camera> camera = PileCamera::Main();
    Letter* highest = nullptr;
    for (Letter* cube : cubes) {
        if (!cube || cube->used || cube->UpperValue() != letter || !cube->Owner().ActiveInHierarchy() ||
            cube->Owner().IsDestroying()) {
            continue;
        }
        if (grabber && camera) {
            const glm::vec3 screen = camera->WorldToScreenPoint(cube->Owner().Position());
            const auto hit = grabber->CastRay(glm::vec2(screen.x, screen.y));
            if (screen.z > 0.0f && hit && hit->object == &cube->Owner()) {
                return cube;
            }
        }
        if (!highest || cube->Owner().Position().y > highest->Owner().Position().y) {
            highest = cube;
        }
    }
    return highest;
}

void RaceAutoplayer::BeforeFrame(float dt) {
    if (!hand.Busy()) {
        const LevelManager* level = LevelManager::ins();
        const Grabber* grabber = Grabber::ins();
        const std::optional<char> needed = NeededLetter();
        // Starts only while no cube is selected and the level is neither changing words nor
        // ending.
        if (level && grabber && needed && grabber->isActive && !grabber->SelectedLetter() &&
            !level->nextingWord && !level->endingGame) {
            std::vector<Letter*> cubes;
            cubes.reserve(level->spawnedAllLetters.size());
            for (const Engine::Ref<Letter>& cube : level->spawnedAllLetters) {
                cubes.push_back(cube.Get());
            }
            if (Letter* cube = PickCube(cubes, *needed)) {
                hand.Deliver(*cube);
            }
        }
    }
    // Runs in the same frame as Deliver, so this dt already counts towards the reaction time.
    hand.BeforeFrame(dt);
}
