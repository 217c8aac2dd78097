#pragma once

#include "engine/core/tween_handle.h"
#include "engine/core/tween_sequence.h"

namespace Engine {

// A TweenHandle to a Sequence, with the building calls. Building calls chain with each other; the general
// settings of TweenHandle can follow them.
class SequenceHandle : public TweenHandle {
public:
    SequenceHandle() = default;
    explicit SequenceHandle(const std::shared_ptr<Sequence>& sequence) : TweenHandle(sequence) {}

    // The sequence, or null when it is gone.
    Sequence* GetSequence() const { return static_cast<Sequence*>(Get()); }

    SequenceHandle& Append(const TweenHandle& tween);
    SequenceHandle& Join(const TweenHandle& tween);
    SequenceHandle& Insert(float atTime, const TweenHandle& tween);
    SequenceHandle& AppendInterval(float seconds);
    SequenceHandle& PrependInterval(float seconds);
    SequenceHandle& AppendCallback(Tween::Callback callback);
    SequenceHandle& InsertCallback(float atTime, Tween::Callback callback);
};

}  // namespace Engine
