#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"

namespace Engine::UI {
class Text;
}

// The caption between two words ("Word 2") on the race screen, over the word bar: mirrors the word
// bar's whichWordText into the first text under its child "whichWordText", and shows that child only
// while the bar says so.
class WordCaptionView : public Engine::Component {
public:
    void Awake() override;
    void OnEnable() override { Refresh(); }
    void LateUpdate() override { Refresh(); }

    Engine::Ref<Engine::Object> holder;
    Engine::Ref<Engine::UI::Text> caption;

private:
    void Refresh();
};
