#pragma once

#include <cstdint>
#include <vector>

#include "platform/chart/ChartAxisLabel.h"
#include "platform/chart/ChartData.h"
#include "platform/chart/ChartOptions.h"
#include "platform/chart/ChartRenderer.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Handle.h"
#include "platform/runtime/Vector2.h"

namespace platform::ui {
class Image;
}

namespace platform::chart {

// A chart on a UI object: its data and options are filled by the screen, and UpdateChart
// draws them, as they stand, into a picture the object's ui::Image shows (one is added when the
// object has none), stretched over its rect. Later changes to the data show at the next
// UpdateChart; changes to the axis labels, and a new size of the rect, redraw the last update
// before the frame is drawn. Main thread only.
class ChartView : public runtime::Component {
public:
    // Pixels of the picture per logical unit, and the longest side it may have.
    static constexpr float PIXELS_PER_UNIT = 1.0f;
    static constexpr int MAX_PICTURE_SIDE = 4096;

    ChartData& Data() { return chartData; }
    const ChartData& Data() const { return chartData; }
    ChartOptions& Options() { return options; }
    // The series colours, one per series in series order.
    PlotOptions& GetPlotOptions() { return options.plotOptions; }

    // Draws now. The axis labels are made again from the category names.
    void UpdateChart();
    // One per category in category order, as of the last UpdateChart; a rotation or colour set
    // here shows from the next frame.
    std::vector<ChartAxisLabel>& AxisLabels() { return axisLabels; }

    // The picture's id in the render layer's sprite store (0 before the first drawing).
    uint64_t SpriteId() const { return sprite; }

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void Redraw();
    runtime::Vector2 RectSize() const;

    ChartData chartData;
    ChartOptions options;
    std::vector<ChartAxisLabel> axisLabels;
    // What the picture shows: the data and options of the last update, its labels, its size.
    ChartData drawnData;
    ChartOptions drawnOptions;
    std::vector<ChartAxisLabel> drawnLabels;
    runtime::Vector2 drawnSize;
    bool updated = false;

    ChartRenderer renderer;
    runtime::Handle<ui::Image> image;
    uint64_t sprite = 0;
};

} // namespace platform::chart
