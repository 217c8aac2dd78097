/*
 * Rewrites a label's text once, after its first frame. Awake finds the Text on the same object,
 * and Start launches the routine that waits for the frame's end and then applies the chosen
 * modifier.
 */
#include "framework/core/localization_extension.h"

#include <nlohmann/json.hpp>

#include "engine/core/object.h"
#include "engine/localization/text_case.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_fields.h"

namespace Utilities {

void LocalizationExtension::Deserialize(const nlohmann::json& fields) {
    Engine::UI::Fields::ReadEnum(fields, "LocalizationExtension", "localizationModifierType",
                                 localizationModifierType,
                                 {{"ToUpperInvariant", LocalizationModifierType::ToUpperInvariant}});
}

void LocalizationExtension::Awake() {
    text = Owner().GetComponent<Engine::UI::Text>();
}

void LocalizationExtension::Start() {
    StartCoroutine(ApplyAtEndOfFrame());
}

Engine::Routine LocalizationExtension::ApplyAtEndOfFrame() {
    co_await Engine::WaitForEndOfFrame();
    // Looked up after the wait, since the object may have no Text or may have lost it meanwhile.
    Engine::UI::Text* label = text.Get();
    if (label == nullptr) {
        co_return;
    }
    switch (localizationModifierType) {
        case LocalizationModifierType::ToUpperInvariant:
            // Applied a single time: text set on the label later keeps its own case.
            label->SetText(Engine::TextCase::ToUpperInvariant(label->text));
            break;
    }
}

}  // namespace Utilities
