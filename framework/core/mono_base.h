#pragma once

#include "engine/core/component.h"

namespace Utilities {

// Component base that can drop what it refers to when destroyed. C++ cannot walk an object's fields,
// so subclasses empty their lists and maps and reset their references in ClearReferences, which runs
// on destruction when `clearReferences` is set.
class MonoBase : public Engine::Component {
public:
    bool clearReferences = false;

    void OnDestroy() override;
    void Deserialize(const nlohmann::json& fields) override;

protected:
    virtual void ClearReferences() {}
};

}  // namespace Utilities
