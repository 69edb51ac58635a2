/*
 * Lays stacked columns out as plain rectangles and positioned labels, then paints them without
 * measuring again. Build sums the shown values per category, settles ticks and plot area against
 * each other, and then places segments, labels and totals from that one scale. Draw reads only the
 * stored geometry plus line colours from the options. It depends on two orders that Build keeps:
 * segments are grouped by category, and columns hold one entry per category.
 */
#include "platform/chart/ColumnChart.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/chart/ChartAxisLabel.h"
#include "platform/chart/ChartData.h"
#include "platform/chart/ChartOptions.h"
#include "platform/chart/ChartText.h"
#include "platform/chart/ChartValueText.h"
#include "platform/render/Painter.h"
#include "platform/render/TextLayout.h"

namespace platform::chart {

namespace {

constexpr int MAX_INTERVALS = 6;
constexpr float TICK_GAP = 16.0f;     // tick numbers to the plot
constexpr float LABEL_GAP = 16.0f;    // plot to the category labels
constexpr float LABEL_PADDING = 12.0f; // each side of a label within its slot, so neighbours never run together
constexpr float TOTAL_GAP = 8.0f;     // column top to its total
constexpr float COLUMN_SHARE = 0.56f; // of the slot
constexpr float COLUMN_RADIUS = 14.0f;
constexpr float SEGMENT_GAP = 3.0f;   // between stacked parts, so each part reads alone
constexpr float GRID_WIDTH = 2.0f;
constexpr float BASELINE_WIDTH = 3.0f;
constexpr float EMPTY_PADDING = 32.0f;
// Tick numbers need this many of their line heights between them.
constexpr float TICK_SPACING = 1.3f;

// A set axisMax is raised to the data's maximum here, so a tall column lifts the axis instead of
// leaving the plot: axisMax 10 with a total of 14 is laid out for 14.
ChartTicks TicksFor(const ChartOptions& options, double maximum, int intervals) {
    if (options.axisMax > 0.0) return ChartTicks::Fixed(std::max(options.axisMax, maximum), options.tickStep, intervals);
    if (options.tickStep > 0) return ChartTicks::Fixed(maximum, options.tickStep, intervals);
    return ChartTicks::ForMaximum(maximum, intervals);
}

// Either list may be shorter than the category count, so each index is checked before use; past
// both ends the label is empty.
std::string LabelText(const ChartData& data, std::span<const ChartAxisLabel> labels, size_t i) {
    if (i < labels.size()) return labels[i].text;
    return i < data.categories.size() ? data.categories[i] : std::string();
}

} // namespace

ColumnChart ColumnChart::Build(const ChartData& data, const ChartOptions& options, std::span<const ChartAxisLabel> labels,
                               const ChartText& text, render::Rect box) {
    ColumnChart chart;
    size_t count = data.CategoryCount();
    chart.totals.assign(count, 0.0);
    for (const ChartSeries& series : data.series)
        for (size_t i = 0; i < count; ++i) chart.totals[i] += series.ShownValue(i);
    double maximum = count == 0 ? 0.0 : *std::max_element(chart.totals.begin(), chart.totals.end());
    // Totals are sums of ShownValue results, which are never negative, so a maximum of zero means
    // that no column has any height.
    chart.empty = !(maximum > 0.0);

    std::vector<std::string> texts(count);
    for (size_t i = 0; i < count; ++i) texts[i] = LabelText(data, labels, i);

    // Tick numbers set the plot's left edge, the labels its bottom, and the plot's height how
    // many ticks fit: settle them in turn.
    float valueLine = text.Value("0")->Bounds().height;
    // Without totals, half a line stays free above the plot, because the top tick number is
    // centred on the plot's upper edge.
    float top = box.y + (options.showTotals ? valueLine + TOTAL_GAP : valueLine * 0.5f);
    chart.ticks = TicksFor(options, maximum, MAX_INTERVALS);
    std::vector<ChartText::Layout> fitted;
    // Fewer ticks can mean narrower numbers, a wider plot and other label heights, so each pass
    // measures again. The loop ends once the ticks no longer change, and after three passes at the
    // latest.
    for (int pass = 0; pass < 3; ++pass) {
        float tickWidth = 0.0f;
        for (int value : chart.ticks.Values())
            tickWidth = std::max(tickWidth, text.Value(std::to_string(value))->Bounds().width);
        chart.plot.x = box.x + tickWidth + TICK_GAP;
        chart.plot.width = std::max(0.0f, box.Right() - chart.plot.x);
        float slot = count == 0 ? chart.plot.width : chart.plot.width / static_cast<float>(count);
        fitted = text.Fit(texts, slot - LABEL_PADDING * 2.0f);
        // Starting from the height of a number line keeps room below the plot even when there are
        // no categories or their labels are flat.
        float labelHeight = valueLine;
        for (const ChartText::Layout& layout : fitted) labelHeight = std::max(labelHeight, layout->Bounds().height);
        chart.plot.y = top;
        chart.plot.height = std::max(0.0f, box.Bottom() - LABEL_GAP - labelHeight - top);
        // A plot 200 high with number lines of 40 has room for 200 / 52, cut to 3 intervals; the
        // clamp below keeps at least one.
        int room = static_cast<int>(chart.plot.height / (valueLine * TICK_SPACING));
        ChartTicks fitting = TicksFor(options, maximum, std::clamp(room, 1, MAX_INTERVALS));
        if (fitting == chart.ticks) break;
        chart.ticks = fitting;
    }

    float slot = count == 0 ? 0.0f : chart.plot.width / static_cast<float>(count);
    float columnWidth = std::min(slot * COLUMN_SHARE, options.maxColumnWidth);
    // The tick top is at least 1, so this division is defined for empty data too.
    float scale = chart.plot.height / static_cast<float>(chart.ticks.top);
    float bottom = chart.plot.Bottom();
    for (size_t i = 0; i < count; ++i) {
        float centre = chart.plot.x + slot * (static_cast<float>(i) + 0.5f);
        float x = centre - columnWidth * 0.5f;
        float base = bottom;
        for (size_t s = 0; s < data.series.size(); ++s) {
            double value = data.series[s].ShownValue(i);
            if (value <= 0.0) continue;
            float height = static_cast<float>(value) * scale;
            // The base climbs with each part. With a top of 5 on a plot 500 high, values 3 and 2
            // give a part 300 high on the baseline and one 200 high resting on it.
            chart.segments.push_back({s, i, {x, base - height, columnWidth, height}, options.plotOptions.ColorOf(s)});
            base -= height;
        }
        // Added even when nothing was stacked, so that the index in columns equals the category,
        // as Draw expects.
        chart.columns.push_back({x, base, columnWidth, bottom - base});

        ChartLabel label = ChartLabel::At(fitted[i], {}, options.labelColor);
        label.MoveTo({centre - label.bounds.width * 0.5f, bottom + LABEL_GAP});
        // The label's own rotation and colour apply only where one was passed; an unset colour
        // falls back to the options.
        if (i < labels.size()) {
            label.color = labels[i].color.value_or(options.labelColor);
            label.rotation = labels[i].rotation;
        }
        chart.categoryLabels.push_back(std::move(label));

        if (options.showTotals && chart.totals[i] > 0.0) {
            ChartLabel total = ChartLabel::At(text.Value(ChartValueText(chart.totals[i])), {}, options.valueColor);
            // By now the base has reached the top of the stack, so the total sits just above the
            // column.
            total.MoveTo({centre - total.bounds.width * 0.5f, base - TOTAL_GAP - total.bounds.height});
            chart.totalLabels.push_back(std::move(total));
        }
    }

    for (int value : chart.ticks.Values()) {
        ChartLabel tick = ChartLabel::At(text.Value(std::to_string(value)), {}, options.valueColor);
        tick.MoveTo({chart.plot.x - TICK_GAP - tick.bounds.width, chart.YOf(value) - tick.bounds.height * 0.5f});
        chart.tickLabels.push_back(std::move(tick));
    }

    if (chart.empty && !options.emptyText.empty()) {
        ChartLabel message =
            ChartLabel::At(text.Block(options.emptyText, chart.plot.width - EMPTY_PADDING * 2.0f), {}, options.valueColor);
        render::Point centre = chart.plot.Center();
        message.MoveTo({centre.x - message.bounds.width * 0.5f, centre.y - message.bounds.height * 0.5f});
        chart.emptyLabel.push_back(std::move(message));
    }
    return chart;
}

// Turns a value into a y coordinate: 0 lies on the plot's bottom edge and the tick top on its
// upper edge, since y grows downwards.
float ColumnChart::YOf(double value) const {
    return plot.Bottom() - static_cast<float>(value / ticks.top) * plot.height;
}

void ColumnChart::Draw(render::Painter& painter, const ChartOptions& options) const {
    render::StrokeStyle grid{GRID_WIDTH, render::LineCap::Butt, render::LineJoin::Miter};
    render::StrokeStyle baseline{BASELINE_WIDTH, render::LineCap::Round, render::LineJoin::Round};
    // Grid lines are painted first so that the columns cover them.
    for (int value : ticks.Values()) {
        float y = YOf(value);
        if (value == 0)
            painter.DrawLine({plot.x, y}, {plot.Right(), y}, options.baselineColor, baseline);
        else
            painter.DrawLine({plot.x, y}, {plot.Right(), y}, options.gridColor, grid);
    }
    for (const ChartLabel& label : tickLabels) label.Draw(painter);

    // Takes one run of equal categories at a time: for categories 0, 0, 2 the runs are [0, 2) and
    // [2, 3), and the empty category 1 is passed over.
    for (size_t first = 0; first < segments.size();) {
        size_t category = segments[first].category;
        size_t last = first;
        while (last < segments.size() && segments[last].category == category) ++last;
        const render::Rect& column = columns[category];
        float radius = std::min(COLUMN_RADIUS, column.width * 0.5f);
        painter.Save();
        // The clip rounds the top corners of the column as a whole, so the parts inside can stay
        // plain rectangles, whichever of them ends up on top.
        painter.ClipRoundedRect(column, render::CornerRadii(radius, radius, 0.0f, 0.0f));
        for (size_t s = first; s < last; ++s) {
            // The part's y stays and only its height shrinks, which opens the gap at its lower
            // edge. A part 4 high loses 2 and not 3, so thin parts remain visible.
            render::Rect part = segments[s].rect;
            // A gap under every part but the lowest keeps touching colours apart.
            if (s != first) part.height -= std::min(SEGMENT_GAP, part.height * 0.5f);
            painter.FillRect(part, segments[s].color);
        }
        painter.Restore();
        first = last;
    }

    for (const ChartLabel& label : totalLabels) label.Draw(painter);
    for (const ChartLabel& label : categoryLabels) label.Draw(painter);
    for (const ChartLabel& label : emptyLabel) label.Draw(painter);
}

} // namespace platform::chart
