/*
 * Ties a button to an explanation of one booster or of the coins. The authored type name is read
 * into infoType, Awake hooks the Button on the same object, and a click hands the UI manager a
 * title and message. Both texts are looked up at click time, so a language change needs no refresh
 * here.
 */
#include "progress/boosters/ui_info_button.h"

#include "engine/assets/component_registry.h"
#include "engine/core/logger.h"
#include "engine/core/object.h"
#include "engine/localization/localization.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_fields.h"
#include "framework/core/string_extensions.h"
#include "framework/ui/ui_manager.h"

void UIInfoButton::Register() {
    Engine::ComponentRegistry::RegisterOnce<UIInfoButton>("UIInfoButton");
}

void UIInfoButton::Deserialize(const nlohmann::json& fields) {
    Engine::UI::Fields::ReadEnum(fields, "UIInfoButton", "infoType", infoType,
                                 {{"Clue", InfoType::Clue},
                                  {"Hindsight", InfoType::Hindsight},
                                  {"Swap", InfoType::Swap},
                                  {"NewWord", InfoType::NewWord},
                                  {"Radar", InfoType::Radar},
                                  {"Coins", InfoType::Coins}});
}

// The listener keeps a bare pointer to this component, so the component must live as long as the
// button can be clicked. Without a Button nothing is hooked up and the error names the object to
// correct.
void UIInfoButton::Awake() {
    if (auto* button = Owner().GetComponent<Engine::UI::Button>()) {
        button->onClick.AddListener([this] { OnClick(); });
    } else {
        Engine::Logger::Error("UIInfoButton \"" + Owner().name + "\": needs a Button on its object");
    }
}

std::string UIInfoButton::Title() const {
    const Engine::Localization& localization = Engine::Localization::Main();
    return localization.Get(InfoTypeName(infoType)) + " " +
           Utilities::StringExtensions::ToTitleCase(localization.Get("Info"));
}

// The term is the type's name joined to "Info" with no space: Clue looks up "ClueInfo".
std::string UIInfoButton::Message() const {
    return Engine::Localization::Main().Get(std::string(InfoTypeName(infoType)) + "Info");
}

void UIInfoButton::OnClick() {
    if (auto* ui = Utilities::UI::UIManager::ins()) {
        ui->ShowMessage(Message(), Title());
    } else {
        Engine::Logger::Error("UIInfoButton: no UI manager for the message box");
    }
}
