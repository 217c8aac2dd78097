/*
 * Keeps a toggle's second mark in step with its state. Deserialize must run before Awake, which
 * looks the mark up by the path read there. Awake then listens for changes and applies the current
 * state once, since a listener hears only later ones.
 */
#include "progress/settings/toggle_swap.h"

#include <nlohmann/json.hpp>

#include "engine/core/logger.h"
#include "engine/core/object.h"
#include "engine/ui/object_path.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_fields.h"

void ToggleSwap::Deserialize(const nlohmann::json& fields) {
    Engine::UI::Fields::Read(fields, "ToggleSwap", "checkmarkOff", checkmarkOffPath);
}

void ToggleSwap::Awake() {
    toggle = Owner().GetComponent<Engine::UI::Toggle>();
    if (!checkmarkOffPath.empty()) {
        checkmarkOff = Engine::UI::FindByPath(Owner(), checkmarkOffPath);
    }
    Engine::UI::Toggle* own = toggle.Get();
    if (own == nullptr || !checkmarkOff) {
        Engine::Logger::Error("ToggleSwap on " + Owner().name +
                              ": needs a Toggle and its checkmarkOff object");
        return;
    }
    listener = own->onValueChanged.AddListener([this](bool isOn) { Apply(isOn); });
    Apply(own->IsOn());
}

// The listener captures this object, so it must go before the object does; listener stays 0 when
// Awake stopped early.
void ToggleSwap::OnDestroy() {
    if (Engine::UI::Toggle* own = toggle.Get(); own != nullptr && listener != 0) {
        own->onValueChanged.RemoveListener(listener);
    }
}

void ToggleSwap::Apply(bool isOn) {
    if (Engine::Object* off = checkmarkOff.Get()) {
        off->SetActive(!isOn);
    }
}
