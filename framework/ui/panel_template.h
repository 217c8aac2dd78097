#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/object.h"

namespace Utilities::UI {

// A panel template: an object tree in <assets>/<reference>.json ("Panels/Dialog" reads
// assets/Panels/Dialog.json), parsed once and shared while someone holds it.
class PanelTemplate {
public:
    using Hold = std::shared_ptr<const nlohmann::json>;

    // A hold on the parsed tree, or none with `error` naming the reference and the reason.
    static Hold Load(std::string_view reference, std::string& error);
    // Builds an instance of the held tree under `parent`, inactive when `active` is false (its
    // activation logic then waits for the first Show). nullptr when the tree cannot be built (logged).
    static Engine::Object* Instantiate(const Hold& tree, Engine::Object* parent, std::string_view reference,
                                       bool active);
    // The same with a variant's differences applied first (see UIPanel::variant): the root takes
    // `name` when it is not empty, and each listed object's component fields are replaced.
    static Engine::Object* Instantiate(const Hold& tree, Engine::Object* parent, std::string_view reference,
                                       bool active, std::string_view name, const nlohmann::json& variant);
    // The tree with a variant applied; false with `error` naming the first object path or component
    // that the tree does not have.
    static bool ApplyVariant(nlohmann::json& tree, const nlohmann::json& variant, std::string& error);
    // Whether some hold on this reference is alive.
    static bool IsLoaded(std::string_view reference);
};

}  // namespace Utilities::UI
