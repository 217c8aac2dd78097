/*
 * Keeps tweens in two lists and steps them once per Update: Add puts new ones in `added`, and the
 * next Update moves them to `running`, advances the live ones and sweeps out those that ended. A
 * tween that joins a sequence leaves these lists too, because the sequence then owns and drives
 * it. The calls by id or target go through ForEach, which covers both lists.
 */
#include "engine/core/tween_manager.h"

#include <algorithm>

#include "engine/core/logger.h"
#include "engine/core/tween_shake.h"

namespace Engine {

namespace {

// True when this manager should no longer drive the tween. A nested tween counts even though it is
// alive: advancing it here as well would move it twice a frame.
bool Finished(const std::shared_ptr<Tween>& tween) {
    return !tween->IsActive() || tween->IsNested();
}

}  // namespace

TweenManager::TweenManager() {
    running.reserve(256);
    added.reserve(64);
}

TweenManager::~TweenManager() {
    for (auto* list : {&running, &added}) {
        for (const auto& tween : *list) {
            if (tween->IsActive()) {
                tween->KillNow(true);
            }
        }
    }
}

void TweenManager::MergeAdded() {
    // Tweens that went into a sequence (or were killed) before their first frame never join the list.
    for (auto& tween : added) {
        if (!Finished(tween)) {
            running.push_back(std::move(tween));
        }
    }
    // The moved-from slots are null and Finished dereferences its argument, so they must go before
    // anything walks this list again. Clearing keeps the capacity for reuse.
    added.clear();
}

void TweenManager::Update(float scaledDelta, float unscaledDelta) {
    // A nested pass would merge into and sweep `running` while the outer loop is still indexing
    // it.
    if (updating) {
        Logger::Warning("TweenManager.Update: called again from inside an update; ignored");
        return;
    }
    updating = true;
    MergeAdded();
    // Time never runs backwards here: a negative delta becomes zero, and so does NaN, because
    // std::max returns its first argument when the comparison fails.
    const float scaled = std::max(0.0f, scaledDelta);
    const float real = std::max(0.0f, unscaledDelta);
    // By index: callbacks only ever append to `added`, never to `running`.
    for (std::size_t i = 0; i < running.size(); ++i) {
        Tween* tween = running[i].get();
        // Checked for each tween in turn, since one advanced earlier in this pass may have killed
        // this one or put it in a sequence.
        if (!Finished(running[i])) {
            tween->Advance(tween->IsUnscaled() ? real : scaled);
        }
    }
    // Sweep only when something ended, so a steady frame is a single pass.
    if (finishedSinceSweep > 0) {
        // Reset before erasing, so that anything noted while tweens are being destroyed still
        // triggers a sweep next time.
        finishedSinceSweep = 0;
        std::erase_if(running, Finished);
    }
    updating = false;
}

TweenHandle TweenManager::Add(std::shared_ptr<Tween> tween) {
    if (!tween) {
        return {};
    }
    if (tween->manager != this) {
        Logger::Warning("TweenManager.Add: the tween was made for another manager");
        return {};
    }
    // Made before the move below, which leaves `tween` empty.
    TweenHandle handle{std::weak_ptr<Tween>(tween)};
    added.push_back(std::move(tween));
    return handle;
}

TweenHandle TweenManager::ToEuler(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter,
                                  glm::vec3 endEuler, float duration, RotateMode mode) {
    return Add(
        std::make_shared<EulerTweener>(this, std::move(getter), std::move(setter), endEuler, duration, mode));
}

TweenHandle TweenManager::ToAlpha(std::function<glm::vec4()> getter, std::function<void(glm::vec4)> setter,
                                  float endAlpha, float duration) {
    if (!getter || !setter) {
        Logger::Warning("TweenManager.ToAlpha: a fade needs both a getter and a setter");
        return {};
    }
    auto readAlpha = [getter] { return getter().a; };
    // Reads the colour again on each write, so changes made elsewhere to red, green or blue during
    // the fade survive. With a current colour of (1, 0.5, 0, 1) and an alpha of 0.25, it writes
    // (1, 0.5, 0, 0.25).
    auto writeAlpha = [getter, setter](float alpha) {
        glm::vec4 colour = getter();
        colour.a = alpha;
        setter(colour);
    };
    return To<float>(std::move(readAlpha), std::move(writeAlpha), endAlpha, duration);
}

TweenHandle TweenManager::Shake(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter,
                                float duration, glm::vec3 strength, int vibrato, float randomness,
                                bool fadeOut, Random& random) {
    return Add(std::make_shared<ShakeTween>(this, std::move(getter), std::move(setter), duration, strength,
                                            vibrato, randomness, fadeOut, random));
}

SequenceHandle TweenManager::NewSequence() {
    auto sequence = std::make_shared<Sequence>(this);
    // Taken while the pointer still has its Sequence type; the handle that Add returns lacks the
    // building calls and is dropped.
    SequenceHandle handle(sequence);
    Add(std::move(sequence));
    return handle;
}

template <class Predicate, class Action>
int TweenManager::ForEach(Predicate matches, Action action) {
    int count = 0;
    // Actions may fire callbacks that add tweens, so walk by index and hold each tween while acting on it.
    for (auto* list : {&running, &added}) {
        for (std::size_t i = 0; i < list->size(); ++i) {
            // A copy, not a reference: an action that adds a tween can make `added` reallocate.
            // The size is read again each step, so such a tween is visited too.
            std::shared_ptr<Tween> tween = (*list)[i];
            if (!Finished(tween) && matches(*tween)) {
                action(*tween);
                ++count;
            }
        }
    }
    return count;
}

int TweenManager::Kill(std::string_view id, bool complete) {
    return ForEach([id](const Tween& t) { return t.Id() == id; }, [complete](Tween& t) { t.Kill(complete); });
}

int TweenManager::KillTarget(const void* target, bool complete) {
    return ForEach([target](const Tween& t) { return t.HasTarget(target); },
                   [complete](Tween& t) { t.Kill(complete); });
}

int TweenManager::KillAll(bool complete) {
    return ForEach([](const Tween&) { return true; }, [complete](Tween& t) { t.Kill(complete); });
}

int TweenManager::Complete(std::string_view id) {
    return ForEach([id](const Tween& t) { return t.Id() == id; }, [](Tween& t) { t.Complete(); });
}

int TweenManager::Pause(std::string_view id) {
    return ForEach([id](const Tween& t) { return t.Id() == id; }, [](Tween& t) { t.Pause(); });
}

int TweenManager::Play(std::string_view id) {
    return ForEach([id](const Tween& t) { return t.Id() == id; }, [](Tween& t) { t.Play(); });
}

// Filters rather than adding up the list sizes, because ended and nested tweens stay listed until
// the next merge or sweep.
std::size_t TweenManager::ActiveCount() const {
    const auto live = [](const std::shared_ptr<Tween>& t) { return !Finished(t); };
    return static_cast<std::size_t>(std::count_if(running.begin(), running.end(), live) +
                                    std::count_if(added.begin(), added.end(), live));
}

namespace Tweens {

// Built on the first call and destroyed at program exit, when its destructor ends whatever is
// still active.
TweenManager& Default() {
    static TweenManager manager;
    return manager;
}

}  // namespace Tweens

}  // namespace Engine
