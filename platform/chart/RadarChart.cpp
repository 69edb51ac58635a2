/*
 * Lays a radar chart out around a centre and paints it from the stored geometry. Build turns each
 * category into a unit direction, picks the label wrapping that allows the largest radius, shifts
 * the centre to balance the web with its labels, and only then computes axis ends and outline
 * points. The label placement and the radius depend on each other through the centre, so the
 * radius is computed again after each move. Draw uses the same centre, radius and tick top for its
 * rings, which keeps rings and points on one scale.
 */
#include "platform/chart/RadarChart.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>

#include "platform/chart/ChartAxisLabel.h"
#include "platform/chart/ChartData.h"
#include "platform/chart/ChartOptions.h"
#include "platform/chart/ChartText.h"
#include "platform/render/Painter.h"
#include "platform/render/Path.h"
#include "platform/render/TextLayout.h"

namespace platform::chart {

namespace {

constexpr int MAX_RINGS = 4;
constexpr float EDGE = 8.0f;          // kept free inside the box
constexpr float LABEL_GAP = 20.0f;    // axis end to its label
// Of the box width, the widest a label may be: narrower labels (on more lines) leave a larger
// radius; the share that gives the largest one without cutting a label wins.
constexpr float LABEL_SHARES[] = {0.3f, 0.25f, 0.2f};
constexpr float MIN_RADIUS_SHARE = 0.18f;
// Directions nearer the vertical than this put the label centred over or under the axis end;
// nearer the horizontal, level with it.
constexpr float CENTRED_X = 0.3f;
constexpr float CENTRED_Y = 0.5f;
constexpr float RING_WIDTH = 2.0f;
constexpr float OUTER_RING_WIDTH = 3.0f;
constexpr float OUTLINE_WIDTH = 5.0f;
constexpr float DOT_RADIUS = 10.0f;
constexpr float DOT_CORE = 7.0f;
constexpr float EMPTY_PADDING = 32.0f;

// Unlike a maximum taken from the data, a set axisMax stays as it is when values exceed it; Build
// then holds such points on the outer ring.
ChartTicks TicksFor(const ChartOptions& options, double maximum) {
    if (options.axisMax > 0.0) return ChartTicks::Fixed(options.axisMax, options.tickStep, MAX_RINGS);
    if (options.tickStep > 0) return ChartTicks::Fixed(maximum, options.tickStep, MAX_RINGS);
    return ChartTicks::ForMaximum(maximum, MAX_RINGS);
}

// The largest radius that keeps a label of this size, along this direction, inside the box.
float RadiusRoom(render::Point d, float width, float height, render::Point centre, const render::Rect& box) {
    float room = std::numeric_limits<float>::max();
    // Solves |along| * (radius + LABEL_GAP) + need <= space for the radius. With along 0.5, space
    // 200 and an uncentred extent of 100 the limit is 100 / 0.5 - 20 = 180.
    auto limit = [&](float along, float space, float extent, bool centred) {
        // An axis with almost no part in this direction sets no limit here, and the division below
        // stays away from zero.
        if (std::fabs(along) < 1e-4f) return;
        float need = centred ? extent * 0.5f : extent;
        room = std::min(room, (space - need) / std::fabs(along) - LABEL_GAP);
    };
    limit(d.x, d.x > 0 ? box.Right() - centre.x : centre.x - box.x, width, std::fabs(d.x) <= CENTRED_X);
    limit(d.y, d.y > 0 ? box.Bottom() - centre.y : centre.y - box.y, height, std::fabs(d.y) <= CENTRED_Y);
    return room;
}

} // namespace

RadarChart RadarChart::Build(const ChartData& data, const ChartOptions& options, std::span<const ChartAxisLabel> labels,
                             const ChartText& text, render::Rect box) {
    RadarChart chart;
    size_t count = data.categories.size();
    chart.centre = box.Center();
    double maximum = 0.0;
    for (const ChartSeries& series : data.series)
        for (size_t i = 0; i < count; ++i) maximum = std::max(maximum, series.ShownValue(i));
    chart.ticks = TicksFor(options, maximum);

    // Without categories there are no directions to lay out, so the chart holds at most the
    // message.
    if (count == 0) {
        if (!options.emptyText.empty()) {
            ChartLabel message =
                ChartLabel::At(text.Block(options.emptyText, box.width - EMPTY_PADDING * 2.0f), {}, options.valueColor);
            message.MoveTo({chart.centre.x - message.bounds.width * 0.5f, chart.centre.y - message.bounds.height * 0.5f});
            chart.emptyLabel.push_back(std::move(message));
        }
        return chart;
    }

    std::vector<std::string> texts(count);
    for (size_t i = 0; i < count; ++i) texts[i] = i < labels.size() ? labels[i].text : data.categories[i];
    for (size_t i = 0; i < count; ++i) {
        // Starts at the top and runs clockwise, because y grows downwards: four categories point
        // up, right, down and left.
        double angle = -std::numbers::pi / 2.0 + 2.0 * std::numbers::pi * static_cast<double>(i) / static_cast<double>(count);
        chart.directions.push_back({static_cast<float>(std::cos(angle)), static_cast<float>(std::sin(angle))});
    }
    render::Rect inner{box.x + EDGE, box.y + EDGE, std::max(0.0f, box.width - EDGE * 2.0f),
                       std::max(0.0f, box.height - EDGE * 2.0f)};
    // The tightest label decides the radius for the whole web. The centre is read through the
    // reference to chart, so a later call sees the centre as it has been moved.
    auto radiusFor = [&](const std::vector<ChartText::Layout>& layouts) {
        float radius = std::numeric_limits<float>::max();
        for (size_t i = 0; i < count; ++i) {
            render::Rect block = layouts[i]->Bounds();
            radius = std::min(radius, RadiusRoom(chart.directions[i], block.width, block.height, chart.centre, inner));
        }
        // Below three axes the rings are circles, which reach every side.
        if (count < 3) {
            render::Point c = chart.centre;
            radius = std::min({radius, c.x - inner.x, inner.Right() - c.x, c.y - inner.y, inner.Bottom() - c.y});
        }
        // The floor keeps a web visible when labels leave little or even negative room: a box of
        // 400 by 300 gives at least 54.
        return std::max(radius, std::min(box.width, box.height) * MIN_RADIUS_SHARE);
    };
    std::vector<ChartText::Layout> fitted;
    for (float share : LABEL_SHARES) {
        std::vector<ChartText::Layout> candidate = text.Fit(texts, box.width * share);
        bool cut = std::any_of(candidate.begin(), candidate.end(), [](const auto& l) { return l->IsEllipsized(); });
        // Shares run from wide to narrow, so the search stops at the first cut once an earlier
        // candidate exists. The first candidate is taken even if cut, which leaves fitted filled
        // for the steps below.
        if (cut && !fitted.empty()) break;
        if (fitted.empty() || radiusFor(candidate) > radiusFor(fitted)) fitted = std::move(candidate);
    }
    // Serves both the centring passes and the final labels, so what is measured is also what is
    // drawn.
    auto place = [&](size_t i, render::Point centre, float radius) {
        render::Point d = chart.directions[i];
        render::Rect block = fitted[i]->Bounds();
        render::Point anchor{centre.x + d.x * (radius + LABEL_GAP), centre.y + d.y * (radius + LABEL_GAP)};
        float x = std::fabs(d.x) <= CENTRED_X ? anchor.x - block.width * 0.5f : d.x > 0 ? anchor.x : anchor.x - block.width;
        float y = std::fabs(d.y) <= CENTRED_Y ? anchor.y - block.height * 0.5f : d.y > 0 ? anchor.y : anchor.y - block.height;
        // Labels wider than their room stay inside the box.
        x = std::clamp(x, inner.x, std::max(inner.x, inner.Right() - block.width));
        // The upper bound is raised to the lower one when the label is taller than the box, since
        // std::clamp needs its bounds in order.
        y = std::clamp(y, inner.y, std::max(inner.y, inner.Bottom() - block.height));
        return render::Rect{x, y, block.width, block.height};
    };
    // The largest radius for the labels, then the web and its labels moved to the box's middle
    // (three axes leave the bottom emptier than the top), which frees room for a larger radius.
    chart.radius = radiusFor(fitted);
    for (int pass = 0; pass < 2; ++pass) {
        // Measures the vertical extent of axis tips and labels. Labels aside, three axes of radius
        // 100 reach 100 up and 50 down, so the middle lies 25 above the centre and the web moves
        // down by 25.
        float top = chart.centre.y, bottom = chart.centre.y;
        for (size_t i = 0; i < count; ++i) {
            render::Rect label = place(i, chart.centre, chart.radius);
            float tip = chart.centre.y + chart.directions[i].y * chart.radius;
            top = std::min({top, label.y, tip});
            bottom = std::max({bottom, label.Bottom(), tip});
        }
        // One or two axes have round rings, which reach further than the tips: a single axis has
        // its tip only at the top.
        if (count < 3) {
            top = std::min(top, chart.centre.y - chart.radius);
            bottom = std::max(bottom, chart.centre.y + chart.radius);
        }
        chart.centre.y += inner.Center().y - (top + bottom) * 0.5f;
        // The move changed the room on each side, so the radius is taken again; the second pass
        // then centres the web at that new size.
        chart.radius = radiusFor(fitted);
    }

    for (size_t i = 0; i < count; ++i) {
        render::Point d = chart.directions[i];
        chart.axisEnds.push_back({chart.centre.x + d.x * chart.radius, chart.centre.y + d.y * chart.radius});
        ChartLabel label = ChartLabel::At(fitted[i], {}, options.labelColor);
        render::Rect at = place(i, chart.centre, chart.radius);
        label.MoveTo({at.x, at.y});
        if (i < labels.size()) {
            label.color = labels[i].color.value_or(options.labelColor);
            label.rotation = labels[i].rotation;
        }
        chart.axisLabels.push_back(std::move(label));
    }

    for (size_t s = 0; s < data.series.size(); ++s) {
        const ChartSeries& series = data.series[s];
        // A hidden series is skipped, but the index s still counts it, so the other series keep
        // their colours when one is hidden.
        if (!series.show) continue;
        Outline outline{s, options.plotOptions.ColorOf(s), {}, {}};
        for (size_t i = 0; i < count; ++i) {
            // With a top of 5 and a radius of 200, a value of 2 reaches 80 from the centre, and a
            // value of 8 is held at 200.
            double share = std::min(series.ShownValue(i) / chart.ticks.top, 1.0);
            render::Point d = chart.directions[i];
            auto reach = static_cast<float>(share) * chart.radius;
            outline.points.push_back({chart.centre.x + d.x * reach, chart.centre.y + d.y * reach});
            // A hidden or missing point still takes its place in the outline, at the centre, but
            // gets no dot. A shown zero also lies at the centre and does get one.
            outline.shown.push_back(i < series.data.size() && series.data[i].show && std::isfinite(series.data[i].value));
        }
        chart.outlines.push_back(std::move(outline));
    }
    return chart;
}

// Follows the axis directions as a closed polygon; fewer than three corners enclose no area, so a
// circle is drawn in their place.
void RadarChart::DrawRing(render::Painter& painter, float ringRadius, render::Color color, float width) const {
    render::StrokeStyle stroke{width, render::LineCap::Round, render::LineJoin::Round};
    if (directions.size() < 3) {
        painter.StrokeEllipse({centre.x - ringRadius, centre.y - ringRadius, ringRadius * 2.0f, ringRadius * 2.0f}, color,
                              stroke);
        return;
    }
    render::Path ring;
    for (size_t i = 0; i < directions.size(); ++i) {
        render::Point p{centre.x + directions[i].x * ringRadius, centre.y + directions[i].y * ringRadius};
        if (i == 0)
            ring.MoveTo(p);
        else
            ring.LineTo(p);
    }
    ring.Close();
    painter.StrokePath(ring, color, stroke);
}

void RadarChart::Draw(render::Painter& painter, const ChartOptions& options) const {
    // Comes before the early return, so that the message appears on an empty chart.
    for (const ChartLabel& label : emptyLabel) label.Draw(painter);
    if (IsEmpty()) return;

    for (int value : ticks.Values()) {
        // The ring at zero would shrink to a point at the centre.
        if (value == 0) continue;
        float ringRadius = radius * static_cast<float>(value) / static_cast<float>(ticks.top);
        DrawRing(painter, ringRadius, value == ticks.top ? options.baselineColor : options.gridColor,
                 value == ticks.top ? OUTER_RING_WIDTH : RING_WIDTH);
    }
    render::StrokeStyle spoke{RING_WIDTH, render::LineCap::Round, render::LineJoin::Round};
    for (const render::Point& end : axisEnds) painter.DrawLine(centre, end, options.gridColor, spoke);

    render::StrokeStyle line{OUTLINE_WIDTH, render::LineCap::Round, render::LineJoin::Round};
    for (const Outline& outline : outlines) {
        // One category gives no line, only its dot. Two give an open line without a fill, and from
        // three on the outline is closed and filled.
        if (outline.points.size() < 2) continue;
        render::Path path;
        path.MoveTo(outline.points[0]);
        for (size_t i = 1; i < outline.points.size(); ++i) path.LineTo(outline.points[i]);
        if (outline.points.size() >= 3) {
            path.Close();
            // Filled before the stroke, so the outline keeps its full colour on top of the pale
            // area.
            painter.FillPath(path, outline.color.MultipliedAlpha(options.radarFillAlpha));
        }
        painter.StrokePath(path, outline.color, line);
    }
    // A second loop puts the dots above the outlines of all series, so a later fill cannot tint an
    // earlier dot.
    for (const Outline& outline : outlines) {
        for (size_t i = 0; i < outline.points.size(); ++i) {
            if (!outline.shown[i]) continue;
            // The white disc shows as a rim 3 wide around the coloured core, which sets the dot
            // off from lines beneath it.
            painter.FillCircle(outline.points[i], DOT_RADIUS, render::Color::White());
            painter.FillCircle(outline.points[i], DOT_CORE, outline.color);
        }
    }
    for (const ChartLabel& label : axisLabels) label.Draw(painter);
}

} // namespace platform::chart
