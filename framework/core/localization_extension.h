#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace Engine::UI {
class Text;
}

namespace Utilities {

enum class LocalizationModifierType { ToUpperInvariant = 0 };

// Changes a translated label after the translation is in: waits for the end of its first frame (the
// label's translation has been written by then) and upper-cases it by the language-neutral rules.
class LocalizationExtension : public Engine::Component {
public:
    LocalizationModifierType localizationModifierType = LocalizationModifierType::ToUpperInvariant;
    Engine::Ref<Engine::UI::Text> text;

    // fields: "localizationModifierType" ("ToUpperInvariant")
    void Deserialize(const nlohmann::json& fields) override;
    void Awake() override;
    void Start() override;

private:
    Engine::Routine ApplyAtEndOfFrame();
};

}  // namespace Utilities
