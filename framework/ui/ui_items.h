#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

namespace Utilities::UI {

// One element's stored place: its id and its position in its canvas's units.
struct UIItem {
    std::string id;
    float posX = 0.0f;
    float posY = 0.0f;
    float posZ = 0.0f;

    glm::vec3 GetPosition() const { return {posX, posY, posZ}; }
};

// The stored layout of a screen's draggable elements: the first places ever seen (for a reset) and the
// player's own.
struct UIItems {
    std::vector<UIItem> originals;
    std::vector<UIItem> save;

    // {"originals":[{"id","posX","posY","posZ"}...],"save":[...]} in that order.
    std::string ToJson() const;
    // None, with `error` saying why, when the text is not such a record (empty text gives none, no error).
    static std::optional<UIItems> FromJson(std::string_view text, std::string& error);
};

}  // namespace Utilities::UI
