/*
 * Runs the subclass's ClearReferences on destruction if the flag is set; a missing or non-boolean
 * field leaves the flag unchanged.
 */
#include "framework/core/mono_base.h"

#include <nlohmann/json.hpp>

namespace Utilities {

void MonoBase::OnDestroy() {
    if (clearReferences) {
        ClearReferences();
    }
}

void MonoBase::Deserialize(const nlohmann::json& fields) {
    if (const auto it = fields.find("clearReferences"); it != fields.end() && it->is_boolean()) {
        clearReferences = it->get<bool>();
    }
}

}  // namespace Utilities
