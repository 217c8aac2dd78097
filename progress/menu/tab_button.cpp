/*
 * Switches one inner tab between its on and off look: the background takes the matching sprite and
 * colour, and the content object is shown or hidden. SetTabActive binds the parts itself, so it
 * also works before Awake has run.
 */
#include "progress/menu/tab_button.h"

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_fields.h"
#include "framework/core/find_extensions.h"

void TabButton::Deserialize(const nlohmann::json& fields) {
    Engine::UI::Fields::Read(fields, "TabButton", "onSprite", onSprite);
    Engine::UI::Fields::Read(fields, "TabButton", "offSprite", offSprite);
    Engine::UI::Fields::ReadColour(fields, "TabButton", "onColor", onColor);
    Engine::UI::Fields::ReadColour(fields, "TabButton", "offColor", offColor);
}

void TabButton::Awake() {
    BindParts();
}

void TabButton::BindParts() {
    if (partsBound) {
        return;
    }
    // Set before the lookups, so a part not found now is not searched for again; SetTabActive
    // passes over an empty one.
    partsBound = true;
    button = Owner().GetComponent<Engine::UI::Button>();
    Engine::Object* bg = Utilities::FindExtensions::FindChild(&Owner(), "bgImage");
    bgImage = (bg ? bg : &Owner())->GetComponent<Engine::UI::Image>();
    content = Utilities::FindExtensions::FindChild(&Owner(), "content");
}

void TabButton::SetTabActive(bool active) {
    BindParts();
    if (Engine::UI::Image* image = bgImage.Get()) {
        image->sprite = active ? onSprite : offSprite;
        image->color = active ? onColor : offColor;
    }
    if (Engine::Object* shown = content.Get()) {
        shown->SetActive(active);
    }
}
