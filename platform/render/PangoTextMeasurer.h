#pragma once

#include <memory>

#include "platform/render/TextStyle.h"
#include "platform/ui/ITextMeasurer.h"

namespace platform::render {

class TextLayoutCache;

// Measures ui texts with the same Pango layouts the renderer draws, so character counts, line
// starts and sizes are what the screen shows. Shares the renderer's layout cache: a text that is
// measured and then drawn is shaped once. Main thread only.
class PangoTextMeasurer : public ui::ITextMeasurer {
public:
    explicit PangoTextMeasurer(std::shared_ptr<TextLayoutCache> layouts);

    ui::TextMeasurement Measure(const ui::TextMeasureRequest& request) const override;

    // The render style of a ui text request.
    static TextStyle StyleOf(const ui::TextMeasureRequest& request);

private:
    std::shared_ptr<TextLayoutCache> layouts;
};

} // namespace platform::render
