/*
 * Forwards the building calls to the Sequence behind the handle and returns the handle for
 * chaining. When the sequence is gone or inactive, each call logs a warning, unlike the general
 * settings of TweenHandle, which are silent. The bool from Sequence is dropped, so a refused
 * element shows only in the log.
 */
#include "engine/core/tween_sequence_handle.h"

namespace Engine {

namespace {

void WarnGone(const char* operation) {
    Logger::Warning(std::string("Sequence.") + operation + ": the sequence is gone");
}

}  // namespace

SequenceHandle& SequenceHandle::Append(const TweenHandle& tween) {
    if (Sequence* sequence = GetSequence()) {
        // A dead or default child handle locks to null, which Sequence::Accept reports and
        // refuses; the rest of the chain still runs.
        sequence->Append(tween.Lock());
    } else {
        WarnGone("Append");
    }
    return *this;
}

SequenceHandle& SequenceHandle::Join(const TweenHandle& tween) {
    if (Sequence* sequence = GetSequence()) {
        sequence->Join(tween.Lock());
    } else {
        WarnGone("Join");
    }
    return *this;
}

SequenceHandle& SequenceHandle::Insert(float atTime, const TweenHandle& tween) {
    if (Sequence* sequence = GetSequence()) {
        sequence->Insert(atTime, tween.Lock());
    } else {
        WarnGone("Insert");
    }
    return *this;
}

SequenceHandle& SequenceHandle::AppendInterval(float seconds) {
    if (Sequence* sequence = GetSequence()) {
        sequence->AppendInterval(seconds);
    } else {
        WarnGone("AppendInterval");
    }
    return *this;
}

SequenceHandle& SequenceHandle::PrependInterval(float seconds) {
    if (Sequence* sequence = GetSequence()) {
        sequence->PrependInterval(seconds);
    } else {
        WarnGone("PrependInterval");
    }
    return *this;
}

SequenceHandle& SequenceHandle::AppendCallback(Tween::Callback callback) {
    if (Sequence* sequence = GetSequence()) {
        // Sequence::AppendCallback works through InsertCallback, so a refusal is logged under that
        // name.
        sequence->AppendCallback(std::move(callback));
    } else {
        WarnGone("AppendCallback");
    }
    return *this;
}

SequenceHandle& SequenceHandle::InsertCallback(float atTime, Tween::Callback callback) {
    if (Sequence* sequence = GetSequence()) {
        sequence->InsertCallback(atTime, std::move(callback));
    } else {
        WarnGone("InsertCallback");
    }
    return *this;
}

}  // namespace Engine
