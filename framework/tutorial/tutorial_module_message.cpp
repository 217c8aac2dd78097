/*
 * Fills the manager's message object with this step's picture and text, then places and animates
 * it. Show writes the content before CalculateTransform, because the module may be measured by its
 * text. The object is reused by other steps, so hiding clears the sprite and puts the picture back
 * before switching the object off. The base Show runs last in both directions, even when there is
 * no message object.
 */
#include "framework/tutorial/tutorial_module_message.h"

#include "engine/localization/localization.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_fields.h"
#include "framework/tutorial/tutorial_icon_home.h"
#include "framework/tutorial/tutorial_manager.h"

namespace Utilities::Tutorial {

namespace Fields = Engine::UI::Fields;

void TutorialModuleMessage::Deserialize(const nlohmann::json& fields, std::string_view where) {
    TutorialModuleBase::Deserialize(fields, where);
    Fields::Read(fields, where, "overrideIcon", overrideIcon);
    Fields::Read(fields, where, "icon", icon);
    Fields::Read(fields, where, "overrideIconSize", overrideIconSize);
    Fields::Read(fields, where, "iconSize", iconSize);
    Fields::Read(fields, where, "offset", offset);
    Fields::Read(fields, where, "localization", localization);
    Fields::Read(fields, where, "localizationText", localizationText);
    Fields::Read(fields, where, "text", text);
}

void TutorialModuleMessage::Show(bool status, bool targetHighlight, int sortingOrder) {
    TutorialManager* manager = TutorialManager::ins();
    Engine::Object* message = manager ? manager->GetMessage() : nullptr;
    if (message != nullptr) {
        Engine::Object* picture = message->GetChild(0);
        if (status) {
            // Without overrideIcon the picture is left as it stands, both here and on hide.
            if (overrideIcon && picture != nullptr) {
                if (auto* image = picture->GetComponent<Engine::UI::Image>()) {
                    image->sprite = icon;
                }
                // From the template's place each time, so repeated shows do not drift.
                TutorialIconHome::MoveFromHome(*picture, offset, overrideIconSize, iconSize);
                picture->SetActive(true);
            }
            if (Engine::Object* label = message->GetChild(1)) {
                if (auto* labelText = label->GetComponent<Engine::UI::Text>()) {
                    // With localization on, localizationText is the lookup key and text is
                    // ignored.
                    labelText->SetText(localization ? Engine::Localization::Main().Get(localizationText)
                                                    : text);
                }
            }
            message->SetActive(true);
            message->SetAsLastSibling();
            CalculateTransform(*message);
            PlayAnimations(*message);
        } else {
            if (overrideIcon && picture != nullptr) {
                if (auto* image = picture->GetComponent<Engine::UI::Image>()) {
                    image->sprite.clear();
                }
                // A zero offset with no size override returns the picture to its template's place,
                // so the next step does not inherit this one's shift.
                TutorialIconHome::MoveFromHome(*picture, glm::vec2(0.0f), false, iconSize);
            }
            message->SetActive(false);
        }
    }
    TutorialModuleBase::Show(status, targetHighlight, sortingOrder);
}

}  // namespace Utilities::Tutorial
