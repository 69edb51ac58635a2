// The category chart's values: the range's minimum on 50 and maximum on 100, the sum axis of a
// two-range category, the label colours out of range, and the cases the formula cannot serve.

#include "tests/quiz/QuizFixture.h"

#include "platform/chart/ChartView.h"
#include "platform/runtime/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "quiz/formresults/ChartQuizFormResultView.h"
#include "quiz/formresults/QuizFormCategoryResultView.h"

namespace quiz::testing {
namespace {

using Axis = ChartQuizFormResultView::Axis;
using Color = ChartQuizFormResultView::LabelColor;
using Range = QuizFormCategoryResultBean;

// Checks the chart's numbers first as plain calculations and then on a real chart component.
// ChartValue places one score against its range, and Axes applies it to a list of ranges, adds the
// sum axis and picks the label colours. ScoreList supplies the scores in the order of the forms.
// The last test passes ranges and scores through ShowChart and reads back the chart's data and
// labels.
TEST(ChartQuizFormResultTest, AScoreIsDrawnAgainstItsRange) {
    struct Case {
        Range range;
        int32_t score;
        float value;
    };
    // The value is 50 + (score - min) * 50 / (max - min), held within 0 and 150. In 10 to 20 a
    // score of 5 gives 50 - 25 = 25, while 40 would give 200 and stops at 150. In 0 to 10 a score
    // of -20 would give -50 and stops at 0.
    const Case cases[] = {
        {{10, 20, "a"}, 10, 50},  {{10, 20, "a"}, 20, 100}, {{10, 20, "a"}, 5, 25},   {{10, 20, "a"}, 25, 125},
        {{10, 20, "a"}, 40, 150}, {{0, 10, "a"}, -20, 0},   {{0, 10, "a"}, 0, 50},    {{6, 12, "a"}, 15, 125},
        {{15, 35, "a"}, 26, 77.5f},
        // No width: drawn as one point wide from the minimum, never a division by zero.
        {{7, 7, "a"}, 7, 50},     {{7, 7, "a"}, 8, 100},    {{7, 7, "a"}, 0, 0},      {{9, 3, "a"}, 9, 50},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(ChartQuizFormResultView::ChartValue(c.range, c.score), c.value)
            << c.range.minPoint << "..." << c.range.maxPoint << " score " << c.score;
    }
}

TEST(ChartQuizFormResultTest, TwoRangesGetTheirSumAxisAndLabelsColourOutOfRange) {
    // The sum axis adds both ends and both scores: 12 + 14 = 26 in 15 to 35, so 50 + 11 * 50 / 20
    // = 77.5.
    std::vector<Axis> axes = ChartQuizFormResultView::Axes({{10, 20, "a"}, {5, 15, "b"}}, {12, 14});
    ASSERT_EQ(axes.size(), 3u);
    EXPECT_EQ(axes[2].topicText, "ผลรวม");
    EXPECT_FLOAT_EQ(axes[2].value, 77.5f);
    EXPECT_TRUE(axes[2].shown);

    struct Case {
        std::vector<Range> ranges;
        std::vector<int32_t> scores;
        std::vector<Color> colors;
        std::vector<bool> shown;
    };
    // The sum is judged against its own range. Scores 5 and 25 are both outside theirs, but 30
    // lies within 15 to 35 and keeps the renderer's colour; 9 + 2 = 11 falls below 15. The sum
    // axis appears with exactly two ranges, so the rows with one or three have none.
    const Case cases[] = {
        {{{10, 20, "a"}, {5, 15, "b"}}, {5, 25}, {Color::LessMin, Color::OverMax, Color::Renderer}, {true, true, true}},
        {{{10, 20, "a"}, {5, 15, "b"}}, {9, 2}, {Color::LessMin, Color::LessMin, Color::LessMin}, {true, true, true}},
        {{{10, 20, "a"}, {5, 15, "b"}, {0, 5, "c"}}, {10, 15, 6}, {Color::Renderer, Color::Renderer, Color::OverMax},
         {true, true, true}},
        // Fewer scores than ranges: the missing ones show no point, nothing is read past the end.
        {{{10, 20, "a"}, {5, 15, "b"}}, {30}, {Color::OverMax, Color::Renderer, Color::Renderer}, {true, false, false}},
        {{{10, 20, "a"}, {5, 15, "b"}, {0, 5, "c"}}, {}, {Color::Renderer, Color::Renderer, Color::Renderer},
         {false, false, false}},
        // One range has nothing to sum; more scores than ranges leave the rest out.
        {{{10, 20, "a"}}, {12, 99}, {Color::Renderer}, {true}},
        {{}, {1, 2}, {}, {}},
    };
    for (const Case& c : cases) {
        std::vector<Axis> got = ChartQuizFormResultView::Axes(c.ranges, c.scores);
        // ASSERT, because the loop uses the same index in the expected lists.
        ASSERT_EQ(got.size(), c.colors.size()) << c.ranges.size() << " ranges";
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].labelColor, c.colors[i]) << "axis " << i << " of " << c.ranges.size();
            EXPECT_EQ(got[i].shown, c.shown[i]) << "axis " << i << " of " << c.ranges.size();
        }
    }
}

TEST(ChartQuizFormResultTest, SavedGroupScoresFollowTheFormsOrder) {
    // Saved out of order, with two group sums in one entry and one entry whose form isn't in the
    // list passed below.
    std::vector<PointData> points{PointData({4, 5}, "second", {}, true), PointData({1}, "first", {}, true),
                                  PointData({7}, "third", {}, true), PointData({9}, "gone", {}, true)};
    QuizFormListBean first, second, third;
    first.uid = "first";
    first.order = 1;
    second.uid = "second";
    second.order = 2;
    third.uid = "third";
    third.order = 3;
    // A form no longer active sorts with order 0, first, keeping the saved order among equals.
    EXPECT_EQ(QuizFormCategoryResultView::ScoreList(points, {third, first, second}), (std::vector<int32_t>{9, 1, 4, 5, 7}));
    // ScoreList writes the form's order into the caller's entries, so the list passed in is
    // changed.
    EXPECT_EQ(points[0].order, 2);
}

class ChartQuizFormResultViewTest : public QuizFixture {};

TEST_F(ChartQuizFormResultViewTest, TheChartGetsOneSeriesItsAxesAndTheLabelColoursEveryTimeAlike) {
    auto& object = runtime.CreateObject("Chart");
    platform::ui::RectTransform::Of(object).SetSizeDelta({900, 900});
    auto& chart = object.AddComponent<platform::chart::ChartView>();
    chart.Options().type = platform::chart::ChartType::Radar;
    auto& view = object.AddComponent<ChartQuizFormResultView>();
    // The view draws into the chart it is given. The two colours differ, so the label checks can
    // tell below from above.
    view.chart = &chart;
    view.colorLessMin = platform::render::Color::FromHex("#FF0000");
    view.colorOverMax = platform::render::Color::FromHex("#00FF00");
    const std::vector<Range> ranges{{10, 20, "นอนหลับ"}, {5, 15, "ดูแลตัวเอง"}};
    // The second round repeats the call on the same chart. Series, categories and labels must be
    // replaced and not added to, or the counts would grow.
    for (int round = 0; round < 2; ++round) {
        view.ShowChart(ranges, {5, 25});
        EXPECT_EQ(chart.Data().categories, (std::vector<std::string>{"นอนหลับ", "ดูแลตัวเอง", "ผลรวม"})) << round;
        ASSERT_EQ(chart.Data().series.size(), 1u);
        EXPECT_EQ(chart.Data().series[0].name, "score");
        ASSERT_EQ(chart.Data().series[0].data.size(), 3u);
        // Score 5 in 10 to 20: 50 - 5 * 5 = 25.
        EXPECT_DOUBLE_EQ(chart.Data().series[0].data[0].value, 25);
        auto& labels = chart.AxisLabels();
        ASSERT_EQ(labels.size(), 3u);
        // Score 5 is below 10 and, on the next axis, 25 is above 15.
        EXPECT_EQ(labels[0].color, view.colorLessMin);
        EXPECT_EQ(labels[1].color, view.colorOverMax);
        EXPECT_FALSE(labels[2].color.has_value()) << "30 in 15 ... 35: the renderer's colour";
        EXPECT_EQ(labels[0].rotation, 0);
    }
    EXPECT_EQ(ranges.size(), 2u) << "the sum lives in the chart only";
}

} // namespace
} // namespace quiz::testing
