#pragma once

#include <memory>

#include "platform/render/Color.h"
#include "platform/render/Point.h"
#include "platform/render/Rect.h"

namespace platform::render {
class Painter;
class TextLayout;
}

namespace platform::chart {

// A text placed on the chart. bounds is where its lines land, in chart coordinates; the label
// turns about the centre of bounds.
struct ChartLabel {
    std::shared_ptr<const render::TextLayout> layout;
    render::Rect bounds;
    render::Color color;
    float rotation = 0.0f; // degrees clockwise

    // The layout with its lines' top-left corner at topLeft.
    static ChartLabel At(std::shared_ptr<const render::TextLayout> layout, render::Point topLeft, render::Color color);
    void MoveTo(render::Point topLeft);
    void Draw(render::Painter& painter) const;
};

} // namespace platform::chart
