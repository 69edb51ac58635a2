/*
 * Checks the layout of a radar chart: where the axes end, how far out each value sits, and how the
 * labels are placed and styled. LayoutRadar takes the data, options and a box, plus optional
 * labels that override colour and rotation. Most expectations are distances from the centre, so
 * they hold wherever the layout puts the chart. Rendering is also tried for each number of axes,
 * including none.
 */
#include "ChartGeometry.h"

#include "platform/chart/ChartRenderer.h"
#include "platform/render/Image.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

using namespace platform::chart;
using platform::render::Point;
using platform::render::Rect;

namespace {

const Rect BOX{0, 0, 920, 760};
const std::vector<std::string> TOPICS{"ความเครียด", "มิตรภาพ", "การนอนหลับ", "การดูแลตัวเอง", "อารมณ์โดยรวมในแต่ละวัน",
                                      "ครอบครัว", "การเรียน"};

float Distance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

class RadarChartTest : public ::testing::Test {
protected:
    ChartRenderer renderer;
    ChartOptions options = [] {
        ChartOptions o;
        o.type = ChartType::Radar;
        // The axis is fixed at 150 with steps of 50, so a value's share of the radius does not
        // depend on the largest value in the data.
        o.axisMax = 150;
        o.tickStep = 50;
        o.emptyText = "ยังไม่มีผลลัพธ์";
        return o;
    }();

    // Builds one series whose values climb by 25 from 0 to 150 and then start again, so none
    // passes the axis end. Past the seven topics the names are numbered, the eighth ending in 8.
    static ChartData Axes(size_t count) {
        ChartData data;
        ChartSeries score{"score", true, {}};
        for (size_t i = 0; i < count; ++i) {
            data.categories.push_back(i < TOPICS.size() ? TOPICS[i] : "หัวข้อ " + std::to_string(i + 1));
            score.data.push_back({25.0 * static_cast<double>(i % 7), true});
        }
        data.series.push_back(score);
        return data;
    }
};

TEST_F(RadarChartTest, OneAxisPerCategoryFromNoneToMany) {
    // One and two axes enclose no area and zero has no axis at all, so these counts are where
    // dividing by the count or joining points is likeliest to go wrong.
    for (size_t count : {0u, 1u, 2u, 3u, 5u, 12u}) {
        RadarChart chart = renderer.LayoutRadar(Axes(count), options, BOX);
        std::string what = std::to_string(count) + " axes";
        EXPECT_EQ(chart.IsEmpty(), count == 0) << what;
        EXPECT_EQ(chart.AxisEnds().size(), count) << what;
        EXPECT_EQ(chart.AxisLabels().size(), count) << what;
        EXPECT_EQ(chart.EmptyLabel().size(), count == 0 ? 1u : 0u) << what;
        // The series exists even with zero axes, but it must not leave an outline without points.
        ASSERT_EQ(chart.Outlines().size(), count == 0 ? 0u : 1u) << what;
        for (const auto& outline : chart.Outlines()) EXPECT_EQ(outline.points.size(), count) << what;
        for (const Point& end : chart.AxisEnds()) {
            EXPECT_NEAR(Distance(end, chart.Centre()), chart.Radius(), 0.01f);
            EXPECT_TRUE(BOX.Contains(end)) << what;
        }
        // Below three axes the rings are circles: the whole circle stays in the box.
        if (count == 1 || count == 2) {
            float r = chart.Radius();
            EXPECT_TRUE(chart_geometry::Inside({chart.Centre().x - r, chart.Centre().y - r, 2 * r, 2 * r}, BOX)) << what;
        }
        // With no categories there is no first axis end to read.
        if (count > 0) {
            // The first axis points straight up.
            EXPECT_NEAR(chart.AxisEnds()[0].x, chart.Centre().x, 0.01f);
            // A smaller y is higher up, because y grows downward.
            EXPECT_LT(chart.AxisEnds()[0].y, chart.Centre().y);
        }
        chart_geometry::ExpectApartAndInside(chart.AxisLabels(), BOX, what);
        // A picture is expected even with zero axes, since the empty message still has to be
        // drawn.
        EXPECT_NE(renderer.Render(Axes(count), options, BOX.width, BOX.height), nullptr) << what;
    }
}

TEST_F(RadarChartTest, ValuesAreClampedToTheAxisAndBadOnesStayAtTheCentre) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    ChartData data;
    data.categories = {"ก", "ข", "ค", "ง", "จ", "ฉ"};
    // Fewer points than axes: the missing one is not read, it sits at the centre unshown.
    data.series = {{"score", true, {{150, true}, {75, true}, {300, true}, {-20, true}, {nan, true}}}};
    RadarChart chart = renderer.LayoutRadar(data, options, BOX);

    const auto& outline = chart.Outlines()[0];
    // Each share is the clamped value over 150: 75 gives 0.5, 300 is held at 1, and -20 is held at
    // 0. NaN and the missing sixth point also sit at 0.
    const float expectedShare[] = {1.0f, 0.5f, 1.0f, 0.0f, 0.0f, 0.0f};
    // At the centre the flag tells the cases apart: -20 is a real value and stays shown, while NaN
    // and the missing point are not.
    const bool expectedShown[] = {true, true, true, true, false, false};
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_NEAR(Distance(outline.points[i], chart.Centre()), chart.Radius() * expectedShare[i], 0.01f) << i;
        EXPECT_EQ(outline.shown[i], expectedShown[i]) << i;
    }
    // The value of 300 does not stretch the axis, which keeps its asked-for top.
    EXPECT_EQ(chart.Ticks(), (ChartTicks{50, 150}));
}

TEST_F(RadarChartTest, LabelsTakeTheirOwnColourAndRotation) {
    ChartData data = Axes(3);
    // The first label brings its own colour; the second leaves it unset, to fall back to the
    // options' label colour, but is turned by 90.
    const std::vector<ChartAxisLabel> labels{{TOPICS[0], 0, platform::render::Color::FromHex("#F0506E")},
                                             {TOPICS[1], 90, std::nullopt}};
    RadarChart chart = renderer.LayoutRadar(data, options, BOX, labels);

    EXPECT_EQ(chart.AxisLabels()[0].color, platform::render::Color::FromHex("#F0506E"));
    EXPECT_EQ(chart.AxisLabels()[1].color, options.labelColor);
    EXPECT_EQ(chart.AxisLabels()[1].rotation, 90.0f);
    // A label list shorter than the axes leaves the rest to the category names.
    EXPECT_EQ(chart.AxisLabels()[2].color, options.labelColor);
    // Two labels were passed for three axes, and the third axis must still get one.
    EXPECT_EQ(chart.AxisLabels().size(), 3u);
}

} // namespace
