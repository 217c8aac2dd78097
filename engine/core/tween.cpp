/*
 * Runs one tween's timeline: the delay, the repetitions, the callbacks and the end. Advance uses
 * up the delay and passes the rest to GotoPosition, which turns a time into a repetition and a
 * progress, has the subclass Render it, then fires the callbacks. Complete and Goto use the same
 * path to jump. Each callback or setter may kill the tween, so `killed` is tested again after such
 * calls before more is written. The factories forward to the default manager.
 */
#include "engine/core/tween.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/logger.h"
#include "engine/core/tweens.h"

namespace Engine {

// A negative or NaN length fails the test and becomes 0; such a tween completes on its first move
// if its loops are finite.
Tween::Tween(TweenManager* owner, float lengthSeconds)
    : duration(lengthSeconds > 0.0f ? lengthSeconds : 0.0f), manager(owner) {}

// ---- factories on the default manager ----

TweenHandle Tween::ToEuler(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter,
                           glm::vec3 endEuler, float duration, RotateMode mode) {
    return Tweens::Default().ToEuler(std::move(getter), std::move(setter), endEuler, duration, mode);
}

TweenHandle Tween::ToAlpha(std::function<glm::vec4()> getter, std::function<void(glm::vec4)> setter,
                           float endAlpha, float duration) {
    return Tweens::Default().ToAlpha(std::move(getter), std::move(setter), endAlpha, duration);
}

TweenHandle Tween::Shake(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter,
                         float duration, glm::vec3 strength, int vibrato, float randomness, bool fadeOut) {
    return Tweens::Default().Shake(std::move(getter), std::move(setter), duration, strength, vibrato,
                                   randomness, fadeOut);
}

TweenHandle Tween::Shake(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter,
                         float duration, float strength, int vibrato, float randomness, bool fadeOut) {
    return Shake(std::move(getter), std::move(setter), duration, glm::vec3(strength), vibrato, randomness,
                 fadeOut);
}

SequenceHandle Tween::NewSequence() {
    return Tweens::Default().NewSequence();
}

// ---- settings ----

void Tween::SetEase(Ease value, float overshootValue) {
    ease = value;
    overshoot = overshootValue;
    // EaseAt prefers a curve over the named ease, so an old curve has to go for the new ease to
    // take effect.
    curve.reset();
    curveInUse = nullptr;
}

void Tween::SetEase(AnimationCurve value) {
    curve = std::make_shared<const AnimationCurve>(std::move(value));
    // The raw pointer spares the per-frame path the shared one; it is valid only while `curve`
    // owns the object, so the two change together.
    curveInUse = curve.get();
}

void Tween::SetDelay(float seconds) {
    delay = seconds > 0.0f ? seconds : 0.0f;
}

void Tween::SetLoops(int count, LoopType type) {
    if (count < 0 && parent != nullptr) {
        Logger::Warning("Tween.SetLoops: a tween inside a sequence cannot loop for ever; it plays once");
        count = 1;
    }
    // Any negative count is stored as -1, and 0 becomes 1, so later code meets only -1 or a count
    // of at least 1.
    loops = count < 0 ? -1 : std::max(1, count);
    loopType = type;
}

void Tween::SetUpdate(bool value) {
    unscaled = value;
}

void Tween::SetRelative(bool value) {
    relative = value;
}

void Tween::SetId(std::string value) {
    id = std::move(value);
}

void Tween::SetTarget(std::weak_ptr<const void> lifeToken, const void* object) {
    // The address has to be read before the token is moved away on the next line.
    targetAddress = object != nullptr ? object : lifeToken.lock().get();
    target = std::move(lifeToken);
    // An empty weak pointer also reads as expired, so this flag tells a tween without a target
    // from one whose target died.
    hasTarget = true;
}

void Tween::SetAlive(std::function<bool()> value) {
    alive = std::move(value);
    hasAlive = static_cast<bool>(alive);
}

void Tween::SetAutoKill(bool value) {
    autoKill = value;
}

void Tween::OnStart(Callback callback) {
    onStart = std::move(callback);
}
void Tween::OnUpdate(Callback callback) {
    onUpdate = std::move(callback);
    hasOnUpdate = static_cast<bool>(onUpdate);
}
void Tween::OnStepComplete(Callback callback) {
    onStepComplete = std::move(callback);
    hasOnStepComplete = static_cast<bool>(onStepComplete);
}
void Tween::OnComplete(Callback callback) {
    onComplete = std::move(callback);
}
void Tween::OnKill(Callback callback) {
    onKill = std::move(callback);
}

// ---- control ----

void Tween::Pause() {
    playing = false;
}

void Tween::Play() {
    playing = true;
}

void Tween::Restart() {
    if (killed || parent != nullptr) {
        return;
    }
    if (!TargetAlive()) {
        KillNow(true);
        return;
    }
    delayElapsed = 0.0f;
    playing = true;
    // Only a started tween has start values to go back to. `started` stays true, so a restart
    // reuses those values and does not fire OnStart again.
    if (started) {
        Rewind();
    }
    position = 0.0f;
    // -1 means that no repetition has been rendered yet, so GotoPosition will not first finish an
    // old one.
    currentLoop = -1;
    complete = false;
    completedLoops = 0;
}

void Tween::Complete() {
    if (killed || parent != nullptr) {
        return;
    }
    // Jumping to the end of a dead target's tween would write to it.
    if (!TargetAlive()) {
        KillNow(true);
        return;
    }
    if (!complete) {
        delayElapsed = delay;
        if (loops >= 0) {
            // The full length counts as done in GotoPosition: three repetitions of 2 s jump to 6
            // s, firing the remaining step callbacks and OnComplete.
            GotoPosition(Duration(true), 0);
        } else {
            // An endless tween completes at the end of the repetition it is in.
            if (!started) {
                // Moving to 0 runs Startup and OnStart, so Render below has start values to work
                // from.
                GotoPosition(0.0f, 0);
                if (killed) {
                    return;
                }
            }
            const int loop = std::max(currentLoop, 0);
            Render(1.0f, IsBackwards(loop), Increments(loop), false);
            if (killed) {
                return;
            }
            complete = true;
            Fire(onComplete);
        }
    }
    if (!killed && complete && autoKill) {
        KillNow(false);
    }
}

void Tween::Kill(bool andComplete) {
    if (killed) {
        return;
    }
    if (andComplete && parent == nullptr && !complete) {
        // Auto-kill is held off so that Complete leaves the tween alive for the KillNow below. It
        // can still come back killed, by a dead target or a callback.
        const bool keep = autoKill;
        autoKill = false;
        Complete();
        autoKill = keep;
        if (killed) {
            return;
        }
    }
    KillNow(false);
}

void Tween::Goto(float target, bool andPlay) {
    if (killed || parent != nullptr) {
        return;
    }
    delayElapsed = delay;
    GotoPosition(std::max(0.0f, target), 0);
    if (killed) {
        return;
    }
    playing = andPlay;
    if (complete && autoKill) {
        KillNow(false);
    }
}

// ---- state ----

float Tween::Elapsed(bool includeLoops) const {
    if (includeLoops || duration <= 0.0f) {
        return position;
    }
    // With 2 s repetitions, position 5 in repetition 2 gives 1 s. At the end of three, position 6
    // still belongs to repetition 2 and gives 2 s, not 0.
    return position - static_cast<float>(std::max(currentLoop, 0)) * duration;
}

float Tween::Duration(bool includeLoops) const {
    if (!includeLoops) {
        return duration;
    }
    return loops < 0 ? kInfinity : duration * static_cast<float>(loops);
}

// ---- playing ----

float Tween::EaseAt(float progress) const {
    return curveInUse != nullptr ? curveInUse->Evaluate(progress) : EvaluateEase(ease, progress, overshoot);
}

bool Tween::TargetAlive() const {
    if (hasTarget && target.expired()) {
        return false;
    }
    return !hasAlive || alive();
}

void Tween::KillNow(bool quiet) {
    // Set first, so a Kill called from OnKill returns at once instead of ending the tween twice.
    killed = true;
    if (manager != nullptr) {
        manager->NoteFinished();
    }
    playing = false;
    OnKilled(quiet);
    if (!quiet) {
        Fire(onKill);
    }
}

void Tween::Advance(float dt) {
    if (killed || !playing || complete) {
        return;
    }
    if (delayElapsed < delay) {
        delayElapsed += dt;
        if (delayElapsed < delay) {
            // GotoPosition is not reached while waiting, so a target that dies during the delay is
            // noticed here.
            if (!TargetAlive()) {
                KillNow(true);
            }
            return;
        }
        // What is left of this frame after the delay runs the tween.
        dt = delayElapsed - delay;
        delayElapsed = delay;
    }
    GotoPosition(position + dt, 0);
    if (!killed && complete && autoKill) {
        KillNow(false);
    }
}

// Renders the state at `target` and then reports it. The order matters: start values, the end of
// the repetition being left, the new state, the stored position, and last the callbacks, which
// therefore see the new position.
void Tween::GotoPosition(float target, int parentIncrements) {
    if (killed) {
        return;
    }
    if (!TargetAlive()) {
        KillNow(true);
        return;
    }
    if (!started) {
        // Set before Startup and OnStart, so a move made from inside them does not start the tween
        // again.
        started = true;
        Startup();
        Fire(onStart);
        if (killed) {
            return;
        }
    }
    const bool endless = loops < 0;
    const float full = Duration(true);
    const bool done = !endless && target >= full;
    target = std::clamp(target, 0.0f, full);

    int loop = 0;
    float progress = 1.0f;
    if (done) {
        // The exact end belongs to the last repetition at progress 1. A plain division would put 6
        // s of three 2 s repetitions at the start of a fourth.
        loop = std::max(loops - 1, 0);
    } else if (duration > 0.0f) {
        // Most frames stay in the repetition they were in; only a change of repetition needs the division.
        const float loopStart = static_cast<float>(currentLoop) * duration;
        if (currentLoop >= 0 && target >= loopStart && target < loopStart + duration) {
            loop = currentLoop;
        } else {
            // With 2 s repetitions, a target of 5 gives floor(2.5) = 2 and then progress 0.5. The
            // cap below keeps the conversion to int in range on a very long endless run.
            const double whole = std::floor(static_cast<double>(target) / duration);
            loop = static_cast<int>(std::min(whole, static_cast<double>(INT_MAX / 2)));
        }
        progress = std::clamp((target - static_cast<float>(loop) * duration) / duration, 0.0f, 1.0f);
    }

    const int previousLoop = currentLoop;
    // A jump from 1.5 s to 5 s renders the end of repetition 0 and then the middle of repetition
    // 2; repetition 1 is not rendered, though its step callback still fires below.
    if (previousLoop >= 0 && loop > previousLoop) {
        // Finish the repetition we were in before starting the next one.
        Render(1.0f, IsBackwards(previousLoop), Increments(previousLoop) + parentIncrements, false);
        if (killed) {
            return;
        }
    }
    const bool rewound = previousLoop >= 0 && loop > previousLoop && loopType != LoopType::Yoyo;
    Render(progress, IsBackwards(loop), Increments(loop) + parentIncrements, rewound);
    if (killed) {
        return;
    }
    position = target;
    currentLoop = loop;
    lastParentIncrements = parentIncrements;

    if (hasOnUpdate) {
        onUpdate();
        if (killed) {
            return;
        }
    }
    // While running, the index of the current repetition equals the number already finished.
    const int finished = done ? std::max(loops, 1) : loop;
    // A jump backwards lowers the count without callbacks, so those repetitions report again when
    // replayed.
    if (finished < completedLoops) {
        completedLoops = finished;
    }
    while (completedLoops < finished) {
        // Counted before the callback, so CompletedLoops() read inside it includes the repetition
        // just finished.
        ++completedLoops;
        if (hasOnStepComplete) {
            onStepComplete();
            if (killed) {
                return;
            }
        }
    }
    if (done) {
        if (!complete) {
            complete = true;
            Fire(onComplete);
        }
    } else {
        // Moving back from the end makes a kept tween playable again, and OnComplete can fire once
        // more.
        complete = false;
    }
}

}  // namespace Engine
