/*
 * Searches and clears engine object trees, and fills and searches dropdowns, for the social
 * screens. Every function accepts a null object or dropdown: the searches then report no match and
 * the others do nothing.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/dropdown.h"
#include "social/api/extensions.h"

namespace Vemra::SocialApi {

Engine::Object* Extensions::FindObject(Engine::Object* parent, std::string_view name) {
    if (parent == nullptr) {
        return nullptr;
    }
    if (parent->name == name) {
        return parent;
    }
    // Each child's whole subtree is searched before the next child, so a deep match in an earlier
    // branch wins over a direct child further on.
    for (Engine::Object* child : parent->Children()) {
        if (Engine::Object* found = FindObject(child, name)) {
            return found;
        }
    }
    return nullptr;
}

void Extensions::DeleteAllChildren(Engine::Object* parent) {
    if (parent == nullptr) {
        return;
    }
    // Destroy only marks the children, so the list can be walked as it stands.
    const std::vector<Engine::Object*> children = parent->Children();
    for (Engine::Object* child : children) {
        Engine::Destroy(child);
    }
}

void Extensions::SetDropDownValues(Engine::UI::Dropdown* drop, int from, int to, bool reverseItems) {
    if (drop == nullptr || from > to) {
        return;
    }
    std::vector<std::string> texts;
    texts.reserve(static_cast<std::size_t>(to - from) + 1);
    // The counter is wider than int so that the loop can end when `to` is the largest int.
    for (long long number = from; number <= to; ++number) {
        std::string text = std::to_string(number);
        // The test is on text length, not value: 5 becomes "05", while -5 already has two
        // characters and stays.
        if (text.size() == 1) {
            text.insert(text.begin(), '0');
        }
        texts.push_back(std::move(text));
    }
    if (reverseItems) {
        std::reverse(texts.begin(), texts.end());
    }
    drop->AddOptions(texts);
}

int Extensions::GetIndexByName(const Engine::UI::Dropdown* dropDown, std::string_view name) {
    if (dropDown == nullptr || name.empty()) {
        return -1;
    }
    for (std::size_t i = 0; i < dropDown->options.size(); ++i) {
        // The comparison is exact, so options made by SetDropDownValues need the padded text: "05"
        // is found, "5" is not.
        if (dropDown->options[i].text == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace Vemra::SocialApi
