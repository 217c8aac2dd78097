#pragma once

#include <optional>
#include <vector>

#include "gameplay/autoplay/pile_autoplayer.h"

class Letter;

// Plays the race by itself: whenever the race takes drops (grabbing on, no word change or closing
// under way) and the hand is free, it picks a cube of the next needed letter from the level's cubes
// and has the hand carry it to the detector. Call BeforeFrame as PileAutoplayer::BeforeFrame.
class RaceAutoplayer {
public:
    explicit RaceAutoplayer(float reactionSeconds = PileAutoplayer::kDefaultReactionSeconds);

    void BeforeFrame(float dt);

    // The letter the current word needs next (upper case), or none outside a race.
    static std::optional<char> NeededLetter();
    // The cube to carry for `letter`: unused, active and showing that letter; among those, one that
    // the touch ray at its own screen position reaches (nothing lies on it), else the highest one.
    // nullptr when no cube shows the letter.
    static Letter* PickCube(const std::vector<Letter*>& cubes, char letter);

    PileAutoplayer hand;
};
