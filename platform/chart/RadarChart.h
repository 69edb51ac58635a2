#pragma once

#include <span>
#include <vector>

#include "platform/chart/ChartLabel.h"
#include "platform/chart/ChartTicks.h"
#include "platform/render/Color.h"
#include "platform/render/Point.h"
#include "platform/render/Rect.h"

namespace platform::render {
class Painter;
}

namespace platform::chart {

struct ChartAxisLabel;
struct ChartData;
struct ChartOptions;
class ChartText;

// A radar laid out in a box: one axis per category, clockwise from the top; rings at the ticks
// (a web of straight sides from three axes on, circles below); each shown series an outline
// through its values, clamped to the axis' range; each axis' label just beyond its end.
class RadarChart {
public:
    struct Outline {
        size_t series = 0;
        render::Color color;
        std::vector<render::Point> points; // one per axis
        std::vector<bool> shown;           // false: the point is hidden, drawn at the centre
    };

    static RadarChart Build(const ChartData& data, const ChartOptions& options, std::span<const ChartAxisLabel> labels,
                            const ChartText& text, render::Rect box);
    void Draw(render::Painter& painter, const ChartOptions& options) const;

    bool IsEmpty() const { return axisEnds.empty(); }
    render::Point Centre() const { return centre; }
    float Radius() const { return radius; }
    const ChartTicks& Ticks() const { return ticks; }
    // Where each axis ends, in category order.
    const std::vector<render::Point>& AxisEnds() const { return axisEnds; }
    const std::vector<Outline>& Outlines() const { return outlines; }
    // In category order.
    const std::vector<ChartLabel>& AxisLabels() const { return axisLabels; }
    const std::vector<ChartLabel>& EmptyLabel() const { return emptyLabel; }

private:
    void DrawRing(render::Painter& painter, float ringRadius, render::Color color, float width) const;

    render::Point centre;
    float radius = 0.0f;
    ChartTicks ticks;
    std::vector<render::Point> directions; // unit vectors, y down
    std::vector<render::Point> axisEnds;
    std::vector<Outline> outlines;
    std::vector<ChartLabel> axisLabels;
    std::vector<ChartLabel> emptyLabel; // none or one
};

} // namespace platform::chart
