#pragma once

#include <string>

#include "engine/core/component.h"
#include "progress/boosters/info_type.h"

// A small button that explains a booster (or the coins) in the UI manager's message box: the title is
// the type's name and the word "Info", the message the term of the type's name followed by "Info".
// fields: "infoType" ("Clue", "Hindsight", "Swap", "NewWord", "Radar", "Coins")
class UIInfoButton : public Engine::Component {
public:
    static void Register();

    InfoType infoType = InfoType::Clue;

    // The message box's title and text in the current language.
    std::string Title() const;
    std::string Message() const;
    void OnClick();

    void Deserialize(const nlohmann::json& fields) override;
    void Awake() override;
};
