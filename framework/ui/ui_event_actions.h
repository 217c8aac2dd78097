#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/ref.h"
#include "engine/ui/ui_event.h"

namespace Utilities::UI {

class UIBase;

// Event-list entries written in a template, so panels can wire simple reactions without code:
//   { "call": "Show" | "Hide" | "ShowToggle" | "SetActive" | "ShowPanel" | "PlaySound",
//     "target": "<path from the element>" ("" = the element, "^" = the panel the element sits in,
//               "^/Path" = a path from that panel),
//     "value": true/false (SetActive) or a name (ShowPanel, PlaySound) }
// They run in the order written, after the listeners code added before them.
struct UIEventAction {
    enum class Call { Show, Hide, ShowToggle, SetActive, ShowPanel, PlaySound };
    Call call = Call::Show;
    std::string target;
    bool flag = true;
    std::string name;

    // Runs the action for `element` (its target is found now, so it follows the tree as it is).
    void Run(UIBase& element) const;

    // Reads a list of actions; bad entries are logged naming the element's field and left out.
    static std::vector<UIEventAction> ReadList(const nlohmann::json& list, std::string_view field);
    // Adds the actions of `fields[key]` as listeners of `event`, bound to `element`.
    static void Bind(const nlohmann::json& fields, const char* key, UIBase& element,
                     Engine::UI::UIEvent<>& event);
};

}  // namespace Utilities::UI
