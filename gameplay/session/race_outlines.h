#pragma once

class Letter;

// The highlight of letter cubes: each cube's outline on or off, and the outline thickness of the
// game camera's renderer (pulsed to make highlighted cubes throb). The scene's renderer link
// implements it; without one the boosters run with nothing drawn.
class IRaceOutlines {
public:
    virtual ~IRaceOutlines() = default;
    // The cube's outline shown or hidden.
    virtual void SetOutline(Letter* letter, bool on) = 0;
    // Outline thickness in dilate steps (pixels); 0 hides every outline.
    virtual void SetDilation(int dilation) = 0;
    virtual int Dilation() const = 0;
};
