#pragma once

#include <string>

#include "gameplay/race/race_state.h"

class Letter;
struct LetterTemplate;

// The level as its cubes and the word bar see it: the level manager implements it, so the pieces
// below it reach the level's looks, templates and cube list without knowing the manager.
class IRaceLevel {
public:
    virtual ~IRaceLevel() = default;
    // A cube the race state placed: into its slot of the word bar, then the next word or the win.
    virtual void LetterPlaced(Letter& letter, const RaceState::DropResult& placed) = 0;
    // The cube looks: the neutral one, and one of the coloured ones at random.
    virtual std::string DefaultLook() const = 0;
    virtual std::string RandomLook() const = 0;
    // The first template showing this character (upper case), or nullptr.
    virtual const LetterTemplate* FindTemplate(char character) const = 0;
    // A cube that is going with its slot leaves the level's list.
    virtual void ForgetCube(const Letter* cube) = 0;
};
