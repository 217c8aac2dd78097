#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace Engine::UI {

// A list of listeners called in the order they were added (a control's onClick, onValueChanged...).
// Listeners may add or remove listeners while it fires; the change applies from the next Invoke.
template <class... Args>
class UIEvent {
public:
    using Listener = std::function<void(Args...)>;

    // Returns an id for RemoveListener.
    int AddListener(Listener listener) {
        listeners.push_back({++lastId, std::move(listener)});
        return lastId;
    }
    void RemoveListener(int id) {
        std::erase_if(listeners, [id](const Entry& e) { return e.id == id; });
    }
    void RemoveAllListeners() { listeners.clear(); }
    std::size_t ListenerCount() const { return listeners.size(); }

    void Invoke(Args... args) const {
        if (listeners.empty()) {
            return;
        }
        const std::vector<Entry> snapshot = listeners;
        for (const Entry& entry : snapshot) {
            if (entry.listener) {
                entry.listener(args...);
            }
        }
    }

private:
    struct Entry {
        int id = 0;
        Listener listener;
    };
    std::vector<Entry> listeners;
    int lastId = 0;
};

}  // namespace Engine::UI
