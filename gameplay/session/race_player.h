#pragma once

// The player's side of the race as the level manager starts and resets it: the player manager
// implements it (its boosters and tutorial prompts work on the level, so the level cannot know it).
class IRacePlayer {
public:
    virtual ~IRacePlayer() = default;
    // Race tallies and every booster flag cleared, a running tutorial prompt stopped.
    virtual void ResetPlayer() = 0;
    // The prompt of the first levels (with the hand on level 1).
    virtual void TutorialHint(bool showHand) = 0;
    // The swap tutorial's pointer at the swap button.
    virtual void UseHintTutorial() = 0;
};
