#pragma once

#include <memory>
#include <vector>

#include "engine/core/tween.h"

namespace Engine {

// A timeline of tweens, intervals and callbacks, itself a tween (so it has delays, loops, an easing of its
// own time — Linear unless set — and can sit inside another sequence). Elements are placed when they are
// added: Append after everything so far, Join at the start of the most recently added element (which may be
// an interval), Insert at a given time. A tween placed in a sequence is driven by it alone: its own delay
// shifts it within the timeline, its loops play inside it (endless counts as once), its unscaled setting is
// the sequence's. The timeline is fixed once the sequence starts; later additions are refused with a warning.
class Sequence final : public Tween {
public:
    explicit Sequence(TweenManager* owner);

    // building; each returns false (and logs why) when the element cannot be added
    bool Append(const std::shared_ptr<Tween>& tween);
    bool Join(const std::shared_ptr<Tween>& tween);
    bool Insert(float atTime, const std::shared_ptr<Tween>& tween);
    bool AppendInterval(float seconds);
    // Moves everything placed so far later by seconds.
    bool PrependInterval(float seconds);
    bool AppendCallback(Callback callback);
    bool InsertCallback(float atTime, Callback callback);

    std::size_t ElementCount() const { return items.size(); }

protected:
    void Startup() override;
    void Render(float progress, bool backwards, int increments, bool rewound) override;
    void Rewind() override;
    void OnKilled(bool quiet) override;

private:
    struct Item {
        float start = 0.0f;
        std::shared_ptr<Tween> tween;
        Callback callback;
    };

    bool CanBuild(const char* operation) const;
    bool Accept(const std::shared_ptr<Tween>& tween, const char* operation);
    void Place(float atTime, const std::shared_ptr<Tween>& tween);
    static float End(const Item& item);
    // Brings every element to local time `to`, coming from `from`: forwards in timeline order, backwards in
    // reverse order, so that the element reached last wins where two animate the same value.
    void Traverse(float from, float to, int increments, bool fireCallbacks);

    std::vector<Item> items;
    float lastStart = 0.0f;
    float head = 0.0f;
    bool headValid = false;
};

}  // namespace Engine
