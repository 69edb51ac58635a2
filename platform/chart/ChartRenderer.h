#pragma once

#include <memory>
#include <span>

#include "platform/chart/ChartAxisLabel.h"
#include "platform/chart/ChartData.h"
#include "platform/chart/ChartOptions.h"
#include "platform/chart/ColumnChart.h"
#include "platform/chart/RadarChart.h"
#include "platform/render/Rect.h"
#include "platform/render/TextLayoutCache.h"

namespace platform::render {
class Image;
class Painter;
}

namespace platform::chart {

// Lays out and draws a chart of the options' type in a box (logical units). Labels, when
// given, replace the category names and carry their rotation and colour. Keeps the texts it
// shaped, so drawing the same chart again shapes nothing. Main thread only.
class ChartRenderer {
public:
    explicit ChartRenderer(size_t layoutCapacity = 256);

    ColumnChart LayoutColumns(const ChartData& data, const ChartOptions& options, render::Rect box,
                              std::span<const ChartAxisLabel> labels = {});
    RadarChart LayoutRadar(const ChartData& data, const ChartOptions& options, render::Rect box,
                           std::span<const ChartAxisLabel> labels = {});

    void Draw(render::Painter& painter, render::Rect box, const ChartData& data, const ChartOptions& options,
              std::span<const ChartAxisLabel> labels = {});
    // The chart alone on a transparent picture of width x height logical units, pixelsPerUnit
    // pixels to a unit (sizes below one pixel are drawn as one).
    std::unique_ptr<render::Image> Render(const ChartData& data, const ChartOptions& options, float width, float height,
                                          std::span<const ChartAxisLabel> labels = {}, float pixelsPerUnit = 1.0f);

    render::TextLayoutCache& Layouts() { return layouts; }

private:
    render::TextLayoutCache layouts;
};

} // namespace platform::chart
