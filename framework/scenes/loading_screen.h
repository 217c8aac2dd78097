#pragma once

#include <string>

#include "engine/core/ref.h"
#include "framework/scenes/loading_screen_base.h"

namespace Engine::UI {
class Slider;
class Text;
}  // namespace Engine::UI

namespace Utilities {

// The loading screen of the game's loading scene: shows the bar and the percentage on a slider and a
// text of its layout, named by their paths under the screen's object.
class LoadingScreen : public LoadingScreenBase {
public:
    // paths of the controls ("progressBar", "percentLoaded" in scene data)
    std::string progressBarPath;
    std::string percentLoadedPath;

    void Awake() override;
    void Deserialize(const nlohmann::json& fields) override;

    Engine::UI::Slider* ProgressSlider() const { return slider.Get(); }
    Engine::UI::Text* PercentLabel() const { return text.Get(); }

protected:
    void ShowProgress(float bar) override;
    void ClearReferences() override;

private:
    Engine::Ref<Engine::UI::Slider> slider;
    Engine::Ref<Engine::UI::Text> text;
};

}  // namespace Utilities
