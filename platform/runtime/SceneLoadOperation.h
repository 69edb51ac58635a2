#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform::runtime {

// Progress of one asynchronous scene load. Progress runs from 0 to 1 over a few frames; at 1
// the old scene has been replaced and IsDone is true. Callbacks run guarded on the main thread.
class SceneLoadOperation {
public:
    explicit SceneLoadOperation(std::string sceneName) : sceneName(std::move(sceneName)) {}

    const std::string& SceneName() const { return sceneName; }
    float Progress() const { return progress; }
    bool IsDone() const { return done; }
    // The name was not registered; the load ended at once without changing scenes (logged).
    bool Failed() const { return failed; }

    // Each progress change, the final 1 included.
    void OnProgress(std::function<void(float)> callback) { progressCallbacks.push_back(std::move(callback)); }
    // Runs once when done; at once if already done.
    void OnCompleted(std::function<void()> callback);

private:
    friend class SceneManager;

    void SetProgress(float value);
    void Finish(bool hasFailed);

    std::string sceneName;
    float progress = 0;
    bool done = false;
    bool failed = false;
    int stepsTaken = 0;
    std::vector<std::function<void(float)>> progressCallbacks;
    std::vector<std::function<void()>> completedCallbacks;
};

} // namespace platform::runtime
