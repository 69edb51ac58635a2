#pragma once

#include <span>
#include <vector>

#include "platform/chart/ChartLabel.h"
#include "platform/chart/ChartTicks.h"
#include "platform/render/Color.h"
#include "platform/render/Rect.h"

namespace platform::render {
class Painter;
}

namespace platform::chart {

struct ChartAxisLabel;
struct ChartData;
struct ChartOptions;
class ChartText;

// Stacked columns laid out in a box: whole-number ticks on the left, one slot per category
// with its label below, each column the shown series stacked from the bottom in series order,
// its total above it. Built once per update, drawn as often as needed.
class ColumnChart {
public:
    struct Segment {
        size_t series = 0;
        size_t category = 0;
        render::Rect rect;
        render::Color color;
    };

    static ColumnChart Build(const ChartData& data, const ChartOptions& options, std::span<const ChartAxisLabel> labels,
                             const ChartText& text, render::Rect box);
    void Draw(render::Painter& painter, const ChartOptions& options) const;

    // Nothing above zero to show.
    bool IsEmpty() const { return empty; }
    const render::Rect& Plot() const { return plot; }
    const ChartTicks& Ticks() const { return ticks; }
    // The height of the plot at a value.
    float YOf(double value) const;
    // One per category: the whole column (zero height when its total is 0) and its total.
    const std::vector<render::Rect>& Columns() const { return columns; }
    const std::vector<double>& Totals() const { return totals; }
    // Only the parts above zero, bottom first within a column.
    const std::vector<Segment>& Segments() const { return segments; }
    const std::vector<ChartLabel>& CategoryLabels() const { return categoryLabels; }
    const std::vector<ChartLabel>& TickLabels() const { return tickLabels; }
    const std::vector<ChartLabel>& TotalLabels() const { return totalLabels; }
    const std::vector<ChartLabel>& EmptyLabel() const { return emptyLabel; }

private:
    bool empty = true;
    render::Rect plot;
    ChartTicks ticks;
    std::vector<render::Rect> columns;
    std::vector<double> totals;
    std::vector<Segment> segments;
    std::vector<ChartLabel> categoryLabels;
    std::vector<ChartLabel> tickLabels;
    std::vector<ChartLabel> totalLabels;
    std::vector<ChartLabel> emptyLabel; // none or one
};

} // namespace platform::chart
