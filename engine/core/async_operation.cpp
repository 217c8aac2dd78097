/*
 * Runs a completion callback at once when the load is done, else queues it.
 */
#include "engine/core/async_operation.h"

namespace Engine {

void AsyncOperation::OnCompleted(std::function<void()> callback) {
    if (isDone) {
        callback();
    } else {
        completed.push_back(std::move(callback));
    }
}

}  // namespace Engine
