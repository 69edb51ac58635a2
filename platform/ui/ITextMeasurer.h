#pragma once

#include "platform/ui/TextMeasurement.h"

namespace platform::ui {

// Measures texts for the UI layer without it knowing how text is shaped. The render layer
// installs one (Pango) with TextMeasurer::Install; until then FallbackTextMeasurer answers.
class ITextMeasurer {
public:
    virtual ~ITextMeasurer() = default;
    virtual TextMeasurement Measure(const TextMeasureRequest& request) const = 0;
};

} // namespace platform::ui
