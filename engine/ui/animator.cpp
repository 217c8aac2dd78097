/*
 * Maps trigger names to states and plays them, one clip at a time. SetTrigger stops the running
 * clip, then either calls the state's callback or hands its clip to the player shared by every
 * animator. When a clip ends, its completion fires the next trigger, which is how states chain.
 * The player has to be installed before a clip state can play; callback states do not need it.
 */
#include "engine/ui/animator.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/logger.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/ui/ui_fields.h"

namespace Engine::UI {

namespace {

Animator::ClipPlayer& Player() {
    // Created on first use and never deleted, so it outlives static destruction.
    static auto* player = new Animator::ClipPlayer();
    return *player;
}

}  // namespace

void Animator::SetClipPlayer(ClipPlayer player) {
    Player() = std::move(player);
}

bool Animator::HasClipPlayer() {
    return static_cast<bool>(Player());
}

Animator::State* Animator::Find(std::string_view trigger) {
    auto it =
        std::find_if(states.begin(), states.end(), [&](const State& s) { return s.trigger == trigger; });
    // The pointer leads into the states vector, so it is good only until states are added.
    return it == states.end() ? nullptr : &*it;
}

bool Animator::HasState(std::string_view trigger) const {
    return std::any_of(states.begin(), states.end(), [&](const State& s) { return s.trigger == trigger; });
}

void Animator::AddState(std::string trigger, std::string clip, std::string next) {
    State state{std::move(trigger), std::move(clip), {}, std::move(next)};
    // The whole state is replaced, which also clears an earlier callback; SetTrigger tests the
    // callback first and would never reach the new clip.
    if (State* existing = Find(state.trigger)) {
        *existing = std::move(state);
    } else {
        states.push_back(std::move(state));
    }
}

void Animator::AddState(std::string trigger, std::function<void()> callback) {
    State state{std::move(trigger), {}, std::move(callback), {}};
    if (State* existing = Find(state.trigger)) {
        *existing = std::move(state);
    } else {
        states.push_back(std::move(state));
    }
}

void Animator::Stop() {
    playing.Kill();
    playing = TweenHandle();
}

bool Animator::SetTrigger(std::string_view trigger) {
    if (!IsActiveAndEnabled()) {
        return false;
    }
    State* state = Find(trigger);
    if (state == nullptr) {
        Logger::Warning("Animator on \"" + Owner().name + "\": no state for trigger \"" +
                        std::string(trigger) + "\"");
        return false;
    }
    Stop();
    // Set before the callback runs, so when a callback fires another trigger, that later trigger
    // stays the current one.
    current = state->trigger;
    if (state->callback) {
        const auto callback = state->callback;  // the callback may replace the states
        callback();
        return true;
    }
    if (!Player()) {
        Logger::Warning("Animator on \"" + Owner().name + "\": no animation player to play \"" + state->clip +
                        "\"");
        return false;
    }
    const std::string next = state->next;
    // The clip may end after this animator is gone or its states have changed, so the completion
    // holds a checked Ref and its own copy of next.
    Ref<Animator> self(this);
    playing = Player()(Owner(), state->clip, [self, next] {
        if (Animator* a = self.Get(); a && !next.empty()) {
            a->SetTrigger(next);
        }
    });
    return true;
}

void Animator::Deserialize(const nlohmann::json& fields) {
    if (auto it = fields.find("states"); it != fields.end()) {
        if (!it->is_array()) {
            Fields::Warn("Animator", "states", "a list of {\"trigger\", \"clip\", \"next\"}", *it);
        } else {
            for (const auto& s : *it) {
                std::string trigger, clip, next;
                if (!s.is_object()) {
                    Fields::Warn("Animator", "states", "a list of {\"trigger\", \"clip\", \"next\"}", s);
                    continue;
                }
                Fields::Read(s, "Animator", "trigger", trigger);
                Fields::Read(s, "Animator", "clip", clip);
                Fields::Read(s, "Animator", "next", next);
                if (trigger.empty() || clip.empty()) {
                    Fields::Warn("Animator", "states", "entries with a \"trigger\" and a \"clip\"", s);
                    continue;
                }
                // A repeated trigger replaces the earlier entry, so the last one in the list wins.
                AddState(std::move(trigger), std::move(clip), std::move(next));
            }
        }
    }
    Fields::Read(fields, "Animator", "entry", entry);
}

void Animator::OnEnable() {
    if (!entry.empty()) {
        SetTrigger(entry);
    }
}

void Animator::OnDisable() {
    // current keeps its value, but enabling again starts from entry and does not resume the
    // stopped clip.
    Stop();
}

}  // namespace Engine::UI
