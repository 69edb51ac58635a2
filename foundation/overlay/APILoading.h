#pragma once

#include "foundation/providers/SceneSingleton.h"
#include "platform/runtime/Handle.h"

#include <cstdint>
#include <functional>

namespace foundation {

class APILoadingView;

// The busy overlay's counter, one per scene. Every show counts one more request and shows the
// overlay again; a hide counts one less and hides the overlay only when the count has fallen to
// 0 or below. The count is never clamped.
class APILoading : public SceneSingleton<APILoading> {
public:
    // Throws std::out_of_range when the scene holds no overlay view (and stays uninitialised).
    void ShowAPILoading(bool isTween = true, std::function<void()> Callback = {});
    // Callback runs after the hide animation, only for the hide that hides the overlay.
    void HideAPILoading(bool isTween = true, std::function<void()> Callback = {});

    int32_t ShowCount() const { return showCount; }
    bool IsInit() const { return isInit; }

private:
    void EnsureInit();

    bool isInit = false;
    platform::runtime::Handle<APILoadingView> apiLoadingView;
    int32_t showCount = 0;
};

} // namespace foundation
