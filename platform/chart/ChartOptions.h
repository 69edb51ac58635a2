#pragma once

#include <string>

#include "platform/chart/ChartType.h"
#include "platform/chart/PlotOptions.h"
#include "platform/render/Color.h"

namespace platform::chart {

// The chart's type and look, set once where the screen is built. Sizes are logical px.
struct ChartOptions {
    ChartType type = ChartType::StackedColumn;
    PlotOptions plotOptions;

    std::string fontFamily = "Loma";
    float labelSize = 30.0f;    // category and axis labels; shrunk to fit, never below minLabelSize
    float minLabelSize = 28.0f;
    float valueSize = 28.0f;    // axis ticks and column totals
    render::Color labelColor = render::Color::FromHex("#23264A");
    render::Color valueColor = render::Color::FromHex("#6B6F92");
    render::Color gridColor = render::Color::FromHex("#E6E8F2");
    render::Color baselineColor = render::Color::FromHex("#C9CCDA");

    // Shown over an empty plot: nothing to draw, or every value zero.
    std::string emptyText;

    // Stacked columns: the column's total above it.
    bool showTotals = true;
    float maxColumnWidth = 88.0f;

    // The value at the top of the axis (the radar's outer ring) and the distance between
    // ticks; 0 takes both from the data.
    double axisMax = 0.0;
    int tickStep = 0;

    // Radar: how strongly a series' outline is filled.
    float radarFillAlpha = 0.22f;
};

} // namespace platform::chart
