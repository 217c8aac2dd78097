#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/tween_handle.h"
#include "engine/core/tween_sequence_handle.h"
#include "engine/core/tweener.h"

namespace Engine {

// Owns running tweens and advances them once a frame. The frame loop calls
// Tweens::Default().Update(time.deltaTime, time.unscaledDeltaTime); tests build their own manager and step
// it.
//
// Tweens created before an Update are advanced by it; tweens created during one (from a callback) start
// with the next. Killing during an Update is safe: the tween is marked and dropped after the pass. Storage
// is two reused vectors, so a steady frame allocates nothing.
class TweenManager {
public:
    TweenManager();
    // Ends every tween quietly (no callbacks); handles read as inactive afterwards.
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // Advances every playing tween by its clock's delta (unscaled for tweens set to unscaled time).
    void Update(float scaledDelta, float unscaledDelta);

    // ---- factories (see Tween for what each does) ----
    template <TweenableValue T>
    TweenHandle To(std::type_identity_t<std::function<T()>> getter,
                   std::type_identity_t<std::function<void(T)>> setter, T endValue, float duration) {
        return Add(
            std::make_shared<Tweener<T>>(this, std::move(getter), std::move(setter), endValue, duration));
    }
    TweenHandle ToEuler(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter,
                        glm::vec3 endEuler, float duration, RotateMode mode = RotateMode::Fast);
    TweenHandle ToAlpha(std::function<glm::vec4()> getter, std::function<void(glm::vec4)> setter,
                        float endAlpha, float duration);
    TweenHandle Shake(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter,
                      float duration, glm::vec3 strength, int vibrato = 10, float randomness = 90.0f,
                      bool fadeOut = true, Random& random = Random::Default());
    SequenceHandle NewSequence();
    // Takes over any tween built outside the factories (a custom Tween subclass made for this manager).
    TweenHandle Add(std::shared_ptr<Tween> tween);

    // ---- control of many at once; each returns how many tweens it reached ----
    int Kill(std::string_view id, bool complete = false);
    int KillTarget(const void* target, bool complete = false);
    int KillAll(bool complete = false);
    int Complete(std::string_view id);
    int Pause(std::string_view id);
    int Play(std::string_view id);

    // Top-level tweens and sequences not yet killed (nested tweens count with their sequence).
    std::size_t ActiveCount() const;

private:
    friend class Tween;
    friend class Sequence;

    // A tween was killed or went into a sequence: the next update sweeps the list.
    void NoteFinished() { ++finishedSinceSweep; }

    template <class Predicate, class Action>
    int ForEach(Predicate matches, Action action);
    void MergeAdded();

    std::vector<std::shared_ptr<Tween>> running;
    std::vector<std::shared_ptr<Tween>> added;
    std::size_t finishedSinceSweep = 0;
    bool updating = false;
};

namespace Tweens {

// The game's manager, advanced by the frame loop.
TweenManager& Default();

}  // namespace Tweens

}  // namespace Engine
