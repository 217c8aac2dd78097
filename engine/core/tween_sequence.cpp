/*
 * Builds a timeline of tweens and callbacks, then plays it by turning the sequence's own progress
 * into a local time and bringing each element to it. Building calls check with CanBuild or Accept,
 * record items and grow `duration`; Startup sorts the items, which Traverse relies on. Render and
 * Rewind both move through Traverse, with `head` remembering the last local time and headValid
 * telling whether there is one.
 */
#include "engine/core/tween_sequence.h"

#include <algorithm>
#include <string>

#include "engine/core/logger.h"
#include "engine/core/tween_manager.h"

namespace Engine {

Sequence::Sequence(TweenManager* owner) : Tween(owner, 0.0f) {
    SetEase(Ease::Linear);
}

bool Sequence::CanBuild(const char* operation) const {
    if (killed) {
        Logger::Warning(std::string("Sequence.") + operation + ": the sequence has been killed");
        return false;
    }
    if (started) {
        Logger::Warning(std::string("Sequence.") + operation + ": the sequence has already started");
        return false;
    }
    return true;
}

// Runs every check before changing the tween, so a refused one stays as it was. The null test
// comes first because the later ones dereference the pointer.
bool Sequence::Accept(const std::shared_ptr<Tween>& tween, const char* operation) {
    if (!CanBuild(operation)) {
        return false;
    }
    const char* problem = nullptr;
    if (!tween) {
        problem = "the tween is gone";
    } else if (tween->killed) {
        problem = "the tween has been killed";
    } else if (tween->parent != nullptr) {
        problem = "the tween is already in a sequence";
    } else if (tween->started) {
        problem = "the tween has already started";
    } else if (tween->manager != manager) {
        problem = "the tween belongs to another manager";
    } else {
        // Walks up the parents to catch indirect loops. If A holds B, then B.Append(A) goes from B
        // to A and finds the match; appending a sequence to itself matches at the first step.
        for (const Tween* ancestor = this; ancestor != nullptr; ancestor = ancestor->parent) {
            if (ancestor == tween.get()) {
                problem = "a sequence cannot contain itself";
                break;
            }
        }
    }
    if (problem != nullptr) {
        Logger::Warning(std::string("Sequence.") + operation + ": " + problem);
        return false;
    }
    // An endless child would leave the timeline without a finite end.
    if (tween->loops < 0) {
        tween->loops = 1;
    }
    tween->parent = this;
    manager->NoteFinished();  // its manager stops driving it
    return true;
}

// A tween placed at 2 with a delay of 0.5 and a Duration(true) of 3 ends at 5.5; a callback takes
// no time.
float Sequence::End(const Item& item) {
    return item.tween ? item.start + item.tween->delay + item.tween->Duration(true) : item.start;
}

// The length only grows. With a duration of 3, inserting a tween of length 1 at time 1 leaves it
// at 3, so the next Append starts at 3 but the next Join at 1.
void Sequence::Place(float atTime, const std::shared_ptr<Tween>& tween) {
    items.push_back({atTime, tween, {}});
    lastStart = atTime;
    duration = std::max(duration, End(items.back()));
}

bool Sequence::Append(const std::shared_ptr<Tween>& tween) {
    if (!Accept(tween, "Append")) {
        return false;
    }
    Place(duration, tween);
    return true;
}

bool Sequence::Join(const std::shared_ptr<Tween>& tween) {
    if (!Accept(tween, "Join")) {
        return false;
    }
    Place(lastStart, tween);
    return true;
}

bool Sequence::Insert(float atTime, const std::shared_ptr<Tween>& tween) {
    if (!Accept(tween, "Insert")) {
        return false;
    }
    Place(std::max(0.0f, atTime), tween);
    return true;
}

bool Sequence::AppendInterval(float seconds) {
    if (!CanBuild("AppendInterval")) {
        return false;
    }
    // An interval is an element too: a Join after it starts where the interval starts.
    lastStart = duration;
    // The pause exists only as extra length: no item is stored, and ElementCount stays the same.
    duration += std::max(0.0f, seconds);
    return true;
}

bool Sequence::PrependInterval(float seconds) {
    if (!CanBuild("PrependInterval")) {
        return false;
    }
    const float shift = std::max(0.0f, seconds);
    for (Item& item : items) {
        item.start += shift;
    }
    lastStart += shift;
    duration += shift;
    return true;
}

bool Sequence::AppendCallback(Callback callback) {
    return InsertCallback(duration, std::move(callback));
}

bool Sequence::InsertCallback(float atTime, Callback callback) {
    if (!CanBuild("InsertCallback")) {
        return false;
    }
    if (!callback) {
        Logger::Warning("Sequence.InsertCallback: the callback is empty");
        return false;
    }
    // lastStart is left alone, so a Join after a callback still lines up with the latest tween or
    // interval.
    items.push_back({std::max(0.0f, atTime), nullptr, std::move(callback)});
    duration = std::max(duration, items.back().start);
    return true;
}

void Sequence::Startup() {
    // Timeline order; elements placed at the same time keep the order they were added in.
    std::stable_sort(items.begin(), items.end(),
                     [](const Item& a, const Item& b) { return a.start < b.start; });
    // Settings changed on a nested tween after it was added still count towards the length.
    for (const Item& item : items) {
        duration = std::max(duration, End(item));
    }
}

void Sequence::Render(float progress, bool backwards, int increments, bool rewound) {
    // With a duration of 4 and linear easing, a progress of 0.25 gives local time 1, or 3 when
    // playing backwards.
    const float local = duration * EaseAt(backwards ? 1.0f - progress : progress);
    if (rewound && headValid) {
        // A Restart loop begins again: put every element back to its start without replaying callbacks.
        Traverse(head, 0.0f, increments, false);
        headValid = false;
        // Moving the children runs outside code, which may have killed this sequence.
        if (killed) {
            return;
        }
    }
    // Before the first render nothing has been passed yet, so elements at time 0 fire too.
    Traverse(headValid ? head : -1.0f, local, increments, true);
    head = local;
    headValid = true;
}

// Visits every item, not just those between the two times, so a large step still brings the tweens
// it jumps over to their end.
void Sequence::Traverse(float from, float to, int increments, bool fireCallbacks) {
    const bool forward = to >= from;
    const std::size_t count = items.size();
    for (std::size_t step = 0; step < count && !killed; ++step) {
        Item& item = items[forward ? step : count - 1 - step];
        if (!item.tween) {
            // The interval leaves out `from` and includes `to`, so consecutive steps fire a
            // callback once. One at 2 fires on the step from 1 to 2, but not on 2 to 3, nor on
            // turning back from 2 to 1.
            const bool crossed =
                forward ? (from < item.start && item.start <= to) : (to <= item.start && item.start < from);
            if (fireCallbacks && crossed) {
                item.callback();
            }
            continue;
        }
        Tween& tween = *item.tween;
        if (tween.killed) {
            continue;
        }
        float local = to - item.start - tween.delay;
        // A child whose turn has not come is left unstarted, so it does not take its start value
        // too early. One that has started goes on to be clamped to 0, which puts it back to its
        // beginning.
        if (local < 0.0f && !tween.started) {
            continue;
        }
        local = std::clamp(local, 0.0f, tween.Duration(true));
        // A child past its end clamps to the same time each frame, so it is skipped here. A
        // changed increment count still forces an update at an unchanged position.
        if (tween.started && tween.currentLoop >= 0 && tween.position == local &&
            tween.lastParentIncrements == increments) {
            continue;
        }
        tween.GotoPosition(local, increments);
    }
}

void Sequence::Rewind() {
    if (headValid) {
        Traverse(head, 0.0f, 0, false);
    }
    // The next Render then counts as the first, so callbacks at time 0 fire again.
    headValid = false;
}

void Sequence::OnKilled(bool quiet) {
    // The manager no longer lists nested tweens, so the sequence has to end them itself.
    for (Item& item : items) {
        if (item.tween && !item.tween->killed) {
            item.tween->KillNow(quiet);
        }
    }
}

}  // namespace Engine
