/*
 * Keeps one event per name in a process-wide map; Get creates a channel on first request, so
 * listeners and raisers may come in either order.
 */
#include "framework/tutorial/tutorial_event_channel.h"

#include <map>
#include <memory>

namespace Utilities::Tutorial {

namespace {
// Allocated once and not freed, so it stays usable during static destruction at exit.
std::map<std::string, std::unique_ptr<Engine::UI::UIEvent<>>, std::less<>>& Channels() {
    static auto* channels = new std::map<std::string, std::unique_ptr<Engine::UI::UIEvent<>>, std::less<>>();
    return *channels;
}
}  // namespace

Engine::UI::UIEvent<>& TutorialEventChannel::Get(std::string_view name) {
    auto& channels = Channels();
    auto it = channels.find(name);
    if (it == channels.end()) {
        it = channels.emplace(std::string(name), std::make_unique<Engine::UI::UIEvent<>>()).first;
    }
    return *it->second;
}

void TutorialEventChannel::Raise(std::string_view name) {
    Get(name).Invoke();
}

// The channels themselves stay, so references from Get remain valid.
void TutorialEventChannel::Clear() {
    for (auto& [name, channel] : Channels()) {
        channel->RemoveAllListeners();
    }
}

}  // namespace Utilities::Tutorial
