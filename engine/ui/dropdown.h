#pragma once

#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace Engine::UI {

class Text;

// A choice among a list of texts: the caption shows the chosen option; a click opens the list over
// everything on the canvas (with a blocker behind it that closes it), and picking an item sets the value
// and closes it. onValueChanged fires with the new index when it changes.
class Dropdown : public Selectable {
public:
    struct OptionData {
        std::string text;
    };

    UIEvent<int> onValueChanged;
    std::vector<OptionData> options;
    // Look of the list it opens, in canvas units.
    float itemHeight = 90.0f;
    float fontSize = 40.0f;
    glm::vec4 listColor{1.0f, 1.0f, 1.0f, 1.0f};
    glm::vec4 itemColor{1.0f, 1.0f, 1.0f, 1.0f};
    glm::vec4 selectedItemColor{0.85f, 0.9f, 1.0f, 1.0f};
    glm::vec4 itemTextColor{0.196f, 0.196f, 0.196f, 1.0f};

    int Value() const { return value; }
    // Clamped to the options (0 when there are none); notifies on change.
    void SetValue(int index);
    void SetValueWithoutNotify(int index);
    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(const std::vector<OptionData>& more);
    // Empties the list; the value goes back to 0 without notifying.
    void ClearOptions();
    // Shows the chosen option's text in the caption.
    void RefreshShownValue();
    Text* CaptionText() const;

    // The list.
    void Show();
    void Hide();
    bool IsExpanded() const { return static_cast<bool>(list); }
    // The list's item objects, in option order (empty while closed).
    std::vector<Object*> ListItems() const;

    unsigned HandledEvents() const override { return Selectable::HandledEvents() | kClick; }
    void OnPointerClick(PointerEventData& data) override;

    // fields: Selectable's, "options" (texts), "value", "captionText" (path of a Text), "itemHeight",
    // "fontSize", "listColor", "itemColor", "selectedItemColor", "itemTextColor"
    void Deserialize(const nlohmann::json& fields) override;
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    int Clamp(int index) const;

    int value = 0;
    std::string captionPath;
    Ref<Object> caption;
    Ref<Object> list;
    Ref<Object> blocker;
};

}  // namespace Engine::UI
