#include "framework/ui/ui_tasks.h"

#include <algorithm>

#include "framework/ui/ui_base.h"

namespace Utilities::UI {

void UITasks::ClearNulls() {
    // A popup whose release is pending is as good as gone: it must not hold the queue for the rest of the
    // frame.
    std::erase_if(items, [](const Engine::Ref<UIBase>& item) {
        const UIBase* popup = item.Get();
        return popup == nullptr || popup->IsDestroying() || popup->Owner().IsDestroying();
    });
}

void UITasks::Add(UIBase* item) {
    ClearNulls();
    if (item == nullptr) {
        return;
    }
    const bool queued = std::any_of(items.begin(), items.end(), [item](const Engine::Ref<UIBase>& entry) {
        return entry->Owner().name == item->Owner().name;
    });
    if (!queued) {
        items.emplace_back(item);
    }
}

void UITasks::Remove(UIBase* item) {
    ClearNulls();
    std::erase_if(items, [item](const Engine::Ref<UIBase>& entry) { return entry.Get() == item; });
}

bool UITasks::IsWaiting() {
    ClearNulls();
    return !items.empty();
}

UIBase* UITasks::Request() {
    if (!IsWaiting()) {
        return nullptr;
    }
    UIBase* first = items.front().Get();
    items.erase(items.begin());
    return first;
}

}  // namespace Utilities::UI
