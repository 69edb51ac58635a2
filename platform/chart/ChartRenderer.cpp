/*
 * Turns data and options into a chart, either through a painter the caller holds or as an image of
 * its own. Draw lays the chart out anew on each call and paints the result at once; Render rounds
 * the sizes, opens a surface and sends the same Draw through it. Both layouts shape their text
 * through the one member cache, which outlives the short-lived ChartText made for each call.
 */
#include "platform/chart/ChartRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/chart/ChartOptions.h"
#include "platform/chart/ChartText.h"
#include "platform/render/Image.h"
#include "platform/render/Painter.h"
#include "platform/render/Surface.h"

namespace platform::chart {

ChartRenderer::ChartRenderer(size_t layoutCapacity) : layouts(layoutCapacity) {}

ColumnChart ChartRenderer::LayoutColumns(const ChartData& data, const ChartOptions& options, render::Rect box,
                                         std::span<const ChartAxisLabel> labels) {
    return ColumnChart::Build(data, options, labels, ChartText(layouts, options), box);
}

RadarChart ChartRenderer::LayoutRadar(const ChartData& data, const ChartOptions& options, render::Rect box,
                                      std::span<const ChartAxisLabel> labels) {
    return RadarChart::Build(data, options, labels, ChartText(layouts, options), box);
}

void ChartRenderer::Draw(render::Painter& painter, render::Rect box, const ChartData& data, const ChartOptions& options,
                         std::span<const ChartAxisLabel> labels) {
    switch (options.type) {
    case ChartType::StackedColumn:
        LayoutColumns(data, options, box, labels).Draw(painter, options);
        break;
    case ChartType::Radar:
        LayoutRadar(data, options, box, labels).Draw(painter, options);
        break;
    }
}

std::unique_ptr<render::Image> ChartRenderer::Render(const ChartData& data, const ChartOptions& options, float width,
                                                     float height, std::span<const ChartAxisLabel> labels,
                                                     float pixelsPerUnit) {
    int logicalWidth = std::max(1, static_cast<int>(std::lround(width)));
    int logicalHeight = std::max(1, static_cast<int>(std::lround(height)));
    // Zero, negative, infinite and NaN scales fall back to 1.
    float scale = std::isfinite(pixelsPerUnit) && pixelsPerUnit > 0.0f ? pixelsPerUnit : 1.0f;
    // Pixels follow from the rounded logical size: a width of 400.4 becomes 400 units, and at
    // scale 1.5 the surface is 600 pixels wide.
    render::Surface surface(std::max(1, static_cast<int>(std::lround(logicalWidth * scale))),
                            std::max(1, static_cast<int>(std::lround(logicalHeight * scale))), logicalWidth, logicalHeight);
    surface.Clear(render::Color::Transparent());
    {
        // The inner scope ends the painter before the surface is read into an image.
        render::Painter painter(surface);
        Draw(painter, {0.0f, 0.0f, static_cast<float>(logicalWidth), static_cast<float>(logicalHeight)}, data, options,
             labels);
    }
    return render::Image::FromSurface(surface);
}

} // namespace platform::chart
