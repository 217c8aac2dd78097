#pragma once

#include <glm/vec4.hpp>

#include "gameplay/session/race_outlines.h"

// The boosters' highlight on the scene's drawing: a cube's outline is its MeshRenderer's, the
// dilation the current renderer's. Headless (no renderer) the dilation is still kept, so the pulse
// reads back what it wrote, and nothing is drawn.
class RaceOutlineLink : public IRaceOutlines {
public:
    // The colour of a highlighted cube's outline.
    inline static const glm::vec4 kOutlineColour{1.0f, 0.95f, 0.35f, 1.0f};

    // The one link of the game scene.
    static RaceOutlineLink& Main();

    void SetOutline(Letter* letter, bool on) override;
    void SetDilation(int dilation) override;
    int Dilation() const override;

private:
    int dilation = 0;
};
