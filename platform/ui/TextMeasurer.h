#pragma once

#include "platform/ui/ITextMeasurer.h"

#include <memory>

namespace platform::ui {

// The measurer every Text uses: the installed one, else the fallback. Installing bumps the UI
// version and makes every Text measure again. Main thread only.
class TextMeasurer {
public:
    static void Install(std::shared_ptr<const ITextMeasurer> measurer);
    static void Uninstall() { Install(nullptr); }
    static const ITextMeasurer& Get();
    // Changes on every Install, so cached measurements know they are stale.
    static uint64_t Generation();
};

} // namespace platform::ui
