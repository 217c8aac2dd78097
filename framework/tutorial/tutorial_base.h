#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "framework/tutorial/tutorial_types.h"

namespace Utilities::Tutorial {

class TutorialStepBase;

// A tutorial object of a screen: an ordered list of steps belonging to one tutorial by name, with its own
// progress (kept under its id, so a restart resumes at the step after the one last shown).
class TutorialBase : public Engine::Component {
public:
    std::string tutorialName;
    // Identifies this object's progress; scene data sets it (an empty id gets a fresh one each run).
    std::string id;
    std::vector<Engine::Ref<TutorialStepBase>> steps;
    bool activated = false;

    // Its progress record in the manager, or none before it was first played.
    ActiveTutorial* Record() const;

    void PlayNextDelayed(float delay);
    void PlayNext() { PlayNext(false); }
    // Hides the step shown and shows the next (unless `wait`); past the last step the object is finished
    // and the tutorial goes on in another object of the same name that has begun.
    void PlayNext(bool wait);
    // Hides the step shown and ends the tutorial for now.
    void Stop();

    // fields: "tutorialName", "id", "steps" (paths of step objects below this one; by default every
    // child with a TutorialStep, in order)
    void Deserialize(const nlohmann::json& fields) override;
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    // A screen that goes away takes its step's dim layer and lifted targets with it.
    void OnDisable() override;

private:
    // The first activation's play: only when nothing (StartTutorial, a hand-over) has played it meanwhile.
    void FirstPlay();
    // The step shown last (curIndex - 1), when there is one.
    TutorialStepBase* StepBefore(const ActiveTutorial& record) const;

    std::vector<std::string> stepPaths;
};

}  // namespace Utilities::Tutorial
