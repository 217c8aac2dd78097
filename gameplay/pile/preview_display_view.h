#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"

namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI

// The word preview's screen part and the clue's: the dimmed background behind the preview cubes, the
// caption ("Word", "Word 2", "Clue"), the 3-2-1 countdown and its draining ring. It mirrors the level
// manager's display state each frame into its children "loadingBackground", "loadingWordText",
// "loadingTimerText" and "loadingSlider" (a radially filled image); a child it does not find is
// simply not drawn.
class PreviewDisplayView : public Engine::Component {
public:
    void Awake() override;
    void OnEnable() override { Refresh(); }
    void LateUpdate() override { Refresh(); }

    Engine::Ref<Engine::Object> background;
    Engine::Ref<Engine::Object> wordHolder;
    Engine::Ref<Engine::UI::Text> wordText;
    Engine::Ref<Engine::Object> timerHolder;
    Engine::Ref<Engine::UI::Text> timerText;
    Engine::Ref<Engine::Object> sliderHolder;
    Engine::Ref<Engine::UI::Image> slider;

private:
    void Refresh();
};
