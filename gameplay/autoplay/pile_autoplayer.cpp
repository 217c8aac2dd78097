/*
 * Plays one delivery as a state machine stepped by BeforeFrame: Reacting, Pressed, Dragging,
 * Holding, with a detour through Clearing and Settling back to Reacting when the press catches
 * another cube. It moves no cube itself: it injects pointer events and reads the Grabber's
 * selection to learn what the press caught. phaseSeconds measures the current phase, and
 * pointerHeld pairs every pointer down with one up, whichever way the delivery ends.
 */
#include "gameplay/autoplay/pile_autoplayer.h"

#include <algorithm>

#include "engine/core/scene_manager.h"
#include "engine/input/input.h"
#include "gameplay/pile/grabber.h"
#include "gameplay/pile/pile_camera.h"
#include "gameplay/word/letter.h"

namespace {

// Depth first, a parent before its children. An inactive or dying object hides its whole subtree
// from the search.
Engine::Object* FindTagged(Engine::Object& object, std::string_view tag) {
    if (!object.ActiveInHierarchy() || object.IsDestroying()) {
        return nullptr;
    }
    if (object.CompareTag(tag)) {
        return &object;
    }
    for (Engine::Object* child : object.Children()) {
        if (Engine::Object* found = FindTagged(*child, tag)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

PileAutoplayer::PileAutoplayer(float reaction) : reactionSeconds(std::max(0.0f, reaction)) {}

Engine::Object* PileAutoplayer::FindDetector() {
    for (Engine::Scene* scene : Engine::SceneManager::LoadedScenes()) {
        for (Engine::Object* root : scene->RootObjects()) {
            if (Engine::Object* found = FindTagged(*root, Letter::kDetectorTag)) {
                return found;
            }
        }
    }
    return nullptr;
}

// The old pointer is released before any state is reset, so a replaced delivery cannot leave a
// press hanging.
void PileAutoplayer::Deliver(Letter& cube) {
    LetGo();
    target = &cube;
    phase = Phase::Reacting;
    outcome = Outcome::None;
    phaseSeconds = 0.0f;
    presses = 0;
    cleared = 0;
}

// Leaves outcome alone: a delivery cancelled midway still reads None, as Deliver set it.
void PileAutoplayer::Cancel() {
    LetGo();
    target = nullptr;
    phase = Phase::Idle;
}

void PileAutoplayer::Finish(Outcome result) {
    LetGo();
    target = nullptr;
    phase = Phase::Idle;
    outcome = result;
}

// Harmless to call repeatedly, since only a held pointer sends an up. The up goes to the last
// `pointer` position, which is where a carried cube is dropped.
void PileAutoplayer::LetGo() {
    if (pointerHeld) {
        Engine::Input::Main().InjectPointerUp(pointer);
        pointerHeld = false;
    }
}

// Writes `out` only on success; on false the caller's point is unchanged.
bool PileAutoplayer::ScreenPoint(const Engine::Object& object, glm::vec2& out) const {
    const std::optional<Engine::Camera> camera = PileCamera::Main();
    if (!camera) {
        return false;
    }
    const glm::vec3 screen = camera->WorldToScreenPoint(object.Position());
    if (screen.z <= 0.0f) {
        return false;  // behind the camera: nothing a finger could touch
    }
    out = glm::vec2(screen.x, screen.y);
    return true;
}

// With a width of 1000 the step is 300: a cube at x 400 goes to 700, one at 600 goes to 300.
// Without a usable width the point stays put and the cube is dropped where it was.
glm::vec2 PileAutoplayer::AsidePoint(glm::vec2 from) const {
    const std::optional<Engine::Camera> camera = PileCamera::Main();
    const float width = camera ? camera->Viewport().x : 0.0f;
    if (width <= 0.0f) {
        return from;
    }
    const float step = kAsideShare * width;
    return glm::vec2(from.x < width / 2.0f ? from.x + step : from.x - step, from.y);
}

// Gives the reaction timer a head start so that about `wait` seconds remain: 0.6 with a wait of
// 0.25 starts at 0.35. A reaction shorter than the wait starts at 0 and runs in full.
void PileAutoplayer::PressAgain(float wait) {
    LetGo();
    phase = Phase::Reacting;
    // a second press on a cube already found comes quicker than the first reaction
    phaseSeconds = std::max(0.0f, reactionSeconds - wait);
}

void PileAutoplayer::BeforeFrame(float dt) {
    if (phase == Phase::Idle) {
        return;
    }
    phaseSeconds += dt;
    Letter* cube = target.Get();
    Engine::Object* detector = detectorOverride ? detectorOverride.Get() : FindDetector();
    Grabber* grabber = Grabber::ins();
    // A missing cube is tolerated only in Holding, where its removal is an expected end. The other
    // phases may therefore use `cube` unchecked below.
    if (!detector || !grabber || (!cube && phase != Phase::Holding)) {
        Finish(Outcome::Lost);
        return;
    }
    Engine::Input& input = Engine::Input::Main();
    switch (phase) {
        case Phase::Idle:
            break;
        case Phase::Reacting:
            // Time keeps counting while the grabber is inactive, so the press may come on the
            // first frame it is active again. The cube's position is read only now, because it may
            // have moved during the wait.
            if (phaseSeconds >= reactionSeconds && grabber->isActive) {
                if (!ScreenPoint(cube->Owner(), pointer)) {
                    Finish(Outcome::Lost);
                    return;
                }
                input.InjectPointerDown(pointer);
                pointerHeld = true;
                ++presses;
                phase = Phase::Pressed;
                phaseSeconds = 0.0f;
            }
            break;
        // Success is tested before the press limit, so the eighth press can still win. If that
        // press catches another cube, the delivery ends as Lost and the cube is dropped on the
        // spot.
        case Phase::Pressed:
            // The frame after the press: the grabber has cast its ray by now.
            if (grabber->SelectedLetter() == cube) {
                dragFrom = pointer;
                phase = Phase::Dragging;
                phaseSeconds = 0.0f;
            } else if (presses >= kMaxPresses) {
                Finish(Outcome::Lost);
                return;
            } else if (grabber->SelectedLetter() != nullptr) {
                // Another cube lay on top: carry it aside, as a finger would, and come back.
                dragFrom = pointer;
                dragTo = AsidePoint(pointer);
                ++cleared;
                phase = Phase::Clearing;
                phaseSeconds = 0.0f;
            } else {
                // Nothing was hit (the cube was still moving): try again shortly.
                PressAgain(0.25f);
            }
            break;
        case Phase::Clearing: {
            // Clamping at 1 makes the last move land exactly on dragTo before the release, even
            // after a long frame.
            const float t = std::min(1.0f, phaseSeconds / kClearSeconds);
            pointer = dragFrom + (dragTo - dragFrom) * t;
            input.InjectPointerMove(pointer);
            if (t >= 1.0f) {
                LetGo();
                phase = Phase::Settling;
                phaseSeconds = 0.0f;
            }
            break;
        }
        case Phase::Settling:
            if (phaseSeconds >= kSettleSeconds) {
                PressAgain(0.25f);
            }
            break;
        case Phase::Dragging: {
            glm::vec2 goal;
            // The goal is projected again each frame while dragFrom stays fixed, so the drag still
            // ends on a detector or camera that moves meanwhile.
            if (!ScreenPoint(*detector, goal)) {
                Finish(Outcome::Lost);
                return;
            }
            const float t = std::min(1.0f, phaseSeconds / kDragSeconds);
            pointer = dragFrom + (goal - dragFrom) * t;
            input.InjectPointerMove(pointer);
            if (t >= 1.0f) {
                phase = Phase::Holding;
                phaseSeconds = 0.0f;
            }
            break;
        }
        case Phase::Holding:
            // The race takes a right cube out of the grabber as soon as it touches the detector; a
            // wrong one (or one in the Playground) is let go over the detector after a short hold.
            if (phaseSeconds >= kHoldSeconds || !cube || grabber->SelectedLetter() != cube) {
                // Delivered means only that the carry ended at the detector; whether the letter
                // was accepted is not checked here.
                Finish(Outcome::Delivered);
            }
            break;
    }
}
