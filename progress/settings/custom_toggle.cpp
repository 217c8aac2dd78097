/*
 * Restyles labels and swaps two object groups when a toggle changes. Deserialize stores colours
 * and paths, and Start later resolves the paths to objects, applies the current state and
 * subscribes to the toggle. From then on a change goes through Apply, which fades in the newly
 * shown group, until OnDestroy unsubscribes.
 */
#include "progress/settings/custom_toggle.h"

#include <nlohmann/json.hpp>

#include "engine/core/logger.h"
#include "engine/core/object.h"
#include "engine/core/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/object_path.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_fields.h"

void CustomToggle::Deserialize(const nlohmann::json& fields) {
    namespace Fields = Engine::UI::Fields;
    Fields::Read(fields, "CustomToggle", "changeTextColor", changeTextColor);
    Fields::Read(fields, "CustomToggle", "activateObjects", activateObjects);
    Fields::Read(fields, "CustomToggle", "onObject", onPath);
    Fields::Read(fields, "CustomToggle", "offObject", offPath);
    // Without a list here the present labels stay; a list replaces them all.
    if (const auto it = fields.find("texts"); it != fields.end() && it->is_array()) {
        texts.clear();
        for (const auto& entry : *it) {
            ToggleColor colour;
            if (entry.is_object()) {
                Fields::Read(entry, "CustomToggle", "text", colour.path);
                Fields::ReadColour(entry, "CustomToggle", "normal", colour.normal);
                Fields::ReadColour(entry, "CustomToggle", "pressed", colour.pressed);
            }
            // An entry that is not an object still gets a place, with an empty path that Start
            // leaves without a label and Apply skips.
            texts.push_back(std::move(colour));
        }
    }
}

void CustomToggle::Start() {
    toggle = Owner().GetComponent<Engine::UI::Toggle>();
    Engine::UI::Toggle* own = toggle.Get();
    if (own == nullptr) {
        Engine::Logger::Error("CustomToggle on " + Owner().name + ": no Toggle on the object");
        return;
    }
    for (ToggleColor& colour : texts) {
        Engine::Object* found = colour.path.empty() ? nullptr : Engine::UI::FindByPath(Owner(), colour.path);
        colour.text = found ? found->GetComponent<Engine::UI::Text>() : nullptr;
    }
    onObject = onPath.empty() ? nullptr : Engine::UI::FindByPath(Owner(), onPath);
    offObject = offPath.empty() ? nullptr : Engine::UI::FindByPath(Owner(), offPath);
    // The listener is added afterwards, so the starting state has to be applied here.
    Apply(own->IsOn());
    listener = own->onValueChanged.AddListener([this](bool isOn) { Apply(isOn); });
}

void CustomToggle::OnDestroy() {
    // The callback captures `this`, so it must not outlive the component. The listener is still 0
    // when Start found no Toggle.
    if (Engine::UI::Toggle* own = toggle.Get(); own != nullptr && listener != 0) {
        own->onValueChanged.RemoveListener(listener);
    }
}

void CustomToggle::Apply(bool isOn) {
    if (changeTextColor) {
        for (const ToggleColor& colour : texts) {
            if (Engine::UI::Text* label = colour.text.Get()) {
                label->color = isOn ? colour.pressed : colour.normal;
            }
        }
    }
    if (!activateObjects) {
        return;
    }
    Engine::Object* shown = isOn ? onObject.Get() : offObject.Get();
    Engine::Object* hidden = isOn ? offObject.Get() : onObject.Get();
    // Hiding comes first, so if both paths name the same object it ends up active.
    if (hidden != nullptr) {
        hidden->SetActive(false);
    }
    if (shown != nullptr) {
        shown->SetActive(true);
        Fade(*shown);
    }
}

void CustomToggle::Fade(Engine::Object& group) {
    auto* canvasGroup = group.GetComponent<Engine::UI::CanvasGroup>();
    if (canvasGroup == nullptr) {
        return;
    }
    // Set at once so the group does not show at full strength before the fade begins.
    canvasGroup->alpha = 0.0f;
    // Captured as a Ref and looked up on each call, because the group may be destroyed during the
    // half second; the getter then reports the end value 1.
    Engine::Ref<Engine::UI::CanvasGroup> target(canvasGroup);
    Engine::Tween::To<float>(
        [target] {
            const Engine::UI::CanvasGroup* alive = target.Get();
            return alive ? alive->alpha : 1.0f;
        },
        [target](float value) {
            if (Engine::UI::CanvasGroup* alive = target.Get()) {
                alive->alpha = value;
            }
        },
        1.0f, kFadeSeconds);
}
