/*
 * Checks the layout of stacked columns as plain geometry, without a scene or pixels. Each test
 * hands data, options and a box to LayoutColumns and reads back segments, columns, ticks and
 * labels in the box's own units, with y growing downward. Unusable or hidden values must leave
 * both the columns and the axis untouched, and labels must stay readable in narrow boxes.
 */
#include "ChartGeometry.h"
#include "MoodFixture.h"

#include "platform/chart/ChartRenderer.h"
#include "platform/render/TextLayout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace platform::chart;
using platform::render::Color;
using platform::render::Rect;

namespace {

const Color RED = Color::FromHex("#F26D6D");
const Color BLUE = Color::FromHex("#5B8DEF");
const Rect BOX{0, 0, 900, 700};

class ColumnChartTest : public ::testing::Test {
protected:
    ChartRenderer renderer;
    ChartOptions options = [] {
        ChartOptions o;
        // Colours go by series index: the first series is red and the second blue.
        o.plotOptions.dataColors = {RED, BLUE};
        o.emptyText = "ยังไม่มีบันทึก";
        return o;
    }();
};

TEST_F(ColumnChartTest, SeriesStackFromTheBottomInSeriesOrder) {
    ChartData data;
    data.categories = {"อา.", "จ.", "อ."};
    // The hidden 5 must not count: the totals are 1 + 2 = 3, 0 + 1 = 1 and 2, so the axis ends at
    // 3 and not at 7.
    data.series = {{"Happy", true, {{1, true}, {0, true}, {2, true}}},
                   {"Sad", true, {{2, true}, {1, true}, {5, false}}}};
    ColumnChart chart = renderer.LayoutColumns(data, options, BOX);

    EXPECT_FALSE(chart.IsEmpty());
    EXPECT_EQ(chart.Totals(), (std::vector<double>{3, 1, 2}));
    EXPECT_EQ(chart.Ticks().top, 3);
    // The height of one entry, since the axis runs from 0 to 3 over the whole plot.
    float unit = chart.Plot().height / 3.0f;
    const auto& segments = chart.Segments();
    // Six points give four segments, as one is zero and one is hidden. The assertion guards the
    // loop below, which reads four entries by index.
    ASSERT_EQ(segments.size(), 4u);
    struct Expected {
        size_t series, category;
        float bottom, height;
        Color color;
    };
    float base = chart.Plot().Bottom();
    // Segments come category by category, and in series order within each. In the first, blue
    // starts where red ends, at base - unit; in the second, red is zero, so blue stands on the
    // base line.
    const Expected expected[] = {
        {0, 0, base, unit, RED}, {1, 0, base - unit, 2 * unit, BLUE},
        {1, 1, base, unit, BLUE}, {0, 2, base, 2 * unit, RED}, // a hidden point draws nothing
    };
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(segments[i].series, expected[i].series) << i;
        EXPECT_EQ(segments[i].category, expected[i].category) << i;
        EXPECT_NEAR(segments[i].rect.Bottom(), expected[i].bottom, 0.01f) << i;
        EXPECT_NEAR(segments[i].rect.height, expected[i].height, 0.01f) << i;
        EXPECT_EQ(segments[i].color, expected[i].color) << i;
    }
    // One column per slot, left to right, each as tall as its total.
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(chart.Columns()[i].height, chart.Totals()[i] * unit, 0.01f);
        if (i > 0) {
            EXPECT_GT(chart.Columns()[i].x, chart.Columns()[i - 1].Right());
        }
        EXPECT_NEAR(chart.CategoryLabels()[i].bounds.Center().x, chart.Columns()[i].Center().x, 0.5f);
    }
    EXPECT_EQ(chart.TotalLabels().size(), 3u);
    // A top of 3 with step 1 gives the ticks 0, 1, 2 and 3, one more than there are intervals.
    EXPECT_EQ(chart.TickLabels().size(), 4u);
}

TEST_F(ColumnChartTest, UnusableValuesAndHiddenSeriesDrawNothing) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    ChartData data;
    data.categories = {"อา.", "จ."};
    // The first three points are NaN, negative and infinite, so the 1 in the fourth is the sole
    // drawable value. There are also more points than the two category names.
    data.series = {{"Happy", true, {{nan, true}, {-4, true}, {inf, true}, {1, true}}},
                   {"Sad", false, {{9, true}, {9, true}}},
                   {"Angry", true, {}}};
    ColumnChart chart = renderer.LayoutColumns(data, options, BOX);

    // A fourth point has a slot of its own, unnamed, rather than being read past the names.
    ASSERT_EQ(chart.Columns().size(), 4u);
    ASSERT_EQ(chart.Segments().size(), 1u);
    EXPECT_EQ(chart.Segments()[0].category, 3u);
    // Neither the infinite value nor the hidden series' 9 may stretch the axis.
    EXPECT_EQ(chart.Ticks().top, 1);
}

TEST_F(ColumnChartTest, ZeroStateKeepsTheAxisAndShowsTheMessage) {
    // Three ways of having nothing to show: no data at all, twelve series of zeros, and category
    // names without a series.
    for (const ChartData& data :
         {ChartData{}, mood_fixture::History(mood_fixture::WEEKDAYS, 0), ChartData{{"อา.", "จ."}, {}}}) {
        ColumnChart chart = renderer.LayoutColumns(data, options, BOX);
        EXPECT_TRUE(chart.IsEmpty());
        EXPECT_TRUE(chart.Segments().empty());
        EXPECT_TRUE(chart.TotalLabels().empty());
        // One step from 0 to 1 keeps the axis from having zero height, which values could not be
        // scaled by.
        EXPECT_EQ(chart.Ticks(), (ChartTicks{1, 1}));
        EXPECT_EQ(chart.CategoryLabels().size(), data.CategoryCount());
        ASSERT_EQ(chart.EmptyLabel().size(), 1u);
        EXPECT_TRUE(chart_geometry::Inside(chart.EmptyLabel()[0].bounds, chart.Plot()));
    }
}

TEST_F(ColumnChartTest, LabelsNeverOverlapOnAPhoneWidth) {
    // Replaces the two-colour options with twelve colours, one for each mood series in the
    // fixture's history.
    options = mood_fixture::StatsOptions();
    struct Row {
        std::vector<std::string> categories;
        float width;
    };
    // The rows go from roomy to very tight. Seven full weekday names in 700 units get less than
    // 100 each, and the last row has a name far too long for half of 400.
    const Row rows[] = {
        {mood_fixture::WEEKDAYS, 920},
        {mood_fixture::Weeks(4), 920},
        {mood_fixture::Weeks(6), 920},
        {mood_fixture::Weeks(6), 560},
        {{"วันอาทิตย์", "วันจันทร์", "วันอังคาร", "วันพุธ", "วันพฤหัสบดี", "วันศุกร์", "วันเสาร์"}, 700},
        {{"ความรู้สึกที่ยาวมากจนไม่มีทางพอดีกับช่องเลยแม้แต่นิดเดียว", "สั้น"}, 400},
    };
    for (const Row& row : rows) {
        Rect box{0, 0, row.width, 700};
        ColumnChart chart = renderer.LayoutColumns(mood_fixture::History(row.categories, 5), options, box);
        std::string what = row.categories.front() + " x" + std::to_string(row.categories.size());
        chart_geometry::ExpectApartAndInside(chart.CategoryLabels(), box, what);
        chart_geometry::ExpectApartAndInside(chart.TickLabels(), box, what + " ticks");
        for (const ChartLabel& label : chart.CategoryLabels()) {
            // Labels may not be made to fit by shrinking the text below 28 pixels.
            EXPECT_GE(label.layout->Style().sizePx, 28.0f);
            EXPECT_GE(label.bounds.y, chart.Plot().Bottom()) << what;
        }
        // Total labels are checked against the box but not against each other.
        for (const ChartLabel& total : chart.TotalLabels()) EXPECT_TRUE(chart_geometry::Inside(total.bounds, box)) << what;
    }
}

} // namespace
