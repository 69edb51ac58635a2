/*
 * Keeps the state of one scene load and notifies its listeners, either when the scene manager
 * reports a change or at once if a completion listener arrives late.
 */
#include "platform/runtime/SceneLoadOperation.h"

#include "platform/runtime/Guard.h"

namespace platform::runtime {

void SceneLoadOperation::OnCompleted(std::function<void()> callback) {
    if (!callback) {
        return;
    }
    if (done) {
        Guard::Run("scene load completion", callback);
        return;
    }
    completedCallbacks.push_back(std::move(callback));
}

void SceneLoadOperation::SetProgress(float value) {
    progress = value;
    for (size_t i = 0; i < progressCallbacks.size(); ++i) {
        Guard::Run("scene load progress", [&] { progressCallbacks[i](value); });
    }
}

void SceneLoadOperation::Finish(bool hasFailed) {
    // Set before the callbacks run, so a listener registered from inside one runs immediately
    // instead of joining a list that has already been emptied.
    done = true;
    failed = hasFailed;
    auto callbacks = std::move(completedCallbacks);
    completedCallbacks.clear();
    for (auto& callback : callbacks) {
        Guard::Run("scene load completion", callback);
    }
}

} // namespace platform::runtime
