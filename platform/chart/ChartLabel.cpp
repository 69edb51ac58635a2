/*
 * Places a laid-out text by its block's top-left corner and paints it there, turned about the
 * block's centre when it has a rotation.
 */
#include "platform/chart/ChartLabel.h"

#include <numbers>
#include <utility>

#include "platform/render/Painter.h"
#include "platform/render/TextLayout.h"

namespace platform::chart {

ChartLabel ChartLabel::At(std::shared_ptr<const render::TextLayout> layout, render::Point topLeft, render::Color color) {
    ChartLabel label;
    // Read before the layout is moved into the label; layout must not be null.
    render::Rect block = layout->Bounds();
    label.bounds = {topLeft.x, topLeft.y, block.width, block.height};
    label.layout = std::move(layout);
    label.color = color;
    return label;
}

void ChartLabel::MoveTo(render::Point topLeft) {
    bounds.x = topLeft.x;
    bounds.y = topLeft.y;
}

void ChartLabel::Draw(render::Painter& painter) const {
    if (!layout) return;
    render::Rect block = layout->Bounds();
    // The block may start away from the layout's own origin: bounds.x 100 with block.x 3 draws
    // from 97.
    render::Point origin{bounds.x - block.x, bounds.y - block.y};
    if (rotation == 0.0f) {
        painter.DrawText(*layout, origin, color);
        return;
    }
    render::Point centre = bounds.Center();
    painter.Save();
    // Shifting to the centre and back around the turn keeps the centre in place.
    painter.Translate(centre.x, centre.y);
    painter.Rotate(rotation * std::numbers::pi_v<float> / 180.0f);
    painter.Translate(-centre.x, -centre.y);
    painter.DrawText(*layout, origin, color);
    painter.Restore();
}

} // namespace platform::chart
