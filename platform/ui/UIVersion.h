#pragma once

#include <cstdint>

namespace platform::ui {

// One counter for the whole UI tree: every property setter of a UI component, every layout or
// transform change a RectTransform notices, and every object coming or going bumps it. The
// window draws only when it differs from the value it drew last. Main thread only.
class UIVersion {
public:
    static uint64_t Current();
    static void Bump();
};

} // namespace platform::ui
