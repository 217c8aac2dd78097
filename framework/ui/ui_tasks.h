#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "framework/core/singleton_dd.h"

namespace Utilities::UI {

class UIBase;

// The popup queue, oldest first. A queued popup that is showing stays in the list, so a non-empty list
// means a popup is showing or waiting. Destroyed entries drop out on their own. Persistent.
class UITasks : public SingletonDD<UITasks> {
public:
    std::vector<Engine::Ref<UIBase>> items;

    // Appends unless a popup with the same object name is already queued.
    void Add(UIBase* item);
    void Remove(UIBase* item);
    // Takes the oldest entry out of the queue; nullptr when empty.
    UIBase* Request();
    bool IsWaiting();

private:
    void ClearNulls();
};

}  // namespace Utilities::UI
