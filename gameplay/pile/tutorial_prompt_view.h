#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"

// The one-line prompt of the first level's hand ("Drag the letters to the bar, in order"): its child
// "TutorialPrompt" is shown exactly while the tutorial hand is, so the demonstration says what it
// shows.
class TutorialPromptView : public Engine::Component {
public:
    void Awake() override;
    void OnEnable() override { Refresh(); }
    void LateUpdate() override { Refresh(); }

    Engine::Ref<Engine::Object> prompt;

private:
    void Refresh();
};
