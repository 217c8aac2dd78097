#pragma once

#include <glm/vec3.hpp>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/tween_handle.h"

class Letter;

// The moves the boosters and the tutorial prompts share: holding the bot, outlining and carrying
// cubes, finding the next needed cube and the word bar's slots.
struct BoosterMoves {
    // The bot waits its 10 extra seconds before the next letter.
    static void PauseBot();
    static void SetOutline(Letter* letter, bool on);
    // A carried cube passes through the pile as a trigger.
    static void SetTrigger(Letter* letter, bool trigger);
    static void ClearGrabber();
    // The world position of word-bar slot `index`, if the bar has it.
    static bool SlotPosition(int index, glm::vec3& out);
    // A carried cube's moves stop once the letter check has placed it: the check then owns its pose.
    static void StopWhenPlaced(Engine::TweenHandle& handle, const Engine::Ref<Letter>& letter);
    // The first cube of the level not yet placed that shows the next letter of the current word, or
    // nullptr.
    static Letter* NextLetterInScene();
    // Frame by frame while a word change is played out.
    static Engine::Routine WaitForTheWord();
};
