/*
 * Turns group scores into the points and label colours of a radar chart. Axes pairs ranges and
 * scores by position, scales each score with ChartValue and grades it with ColorFor; ShowChart
 * then replaces the chart's data with the result and colours the labels by the same index.
 */
#include "quiz/formresults/ChartQuizFormResultView.h"

#include "platform/chart/ChartView.h"

#include <algorithm>

namespace quiz {

namespace {

// A score equal to either end counts as inside the range.
ChartQuizFormResultView::LabelColor ColorFor(const QuizFormCategoryResultBean& range, int32_t score) {
    if (score < range.minPoint) return ChartQuizFormResultView::LabelColor::LessMin;
    if (score > range.maxPoint) return ChartQuizFormResultView::LabelColor::OverMax;
    return ChartQuizFormResultView::LabelColor::Renderer;
}

} // namespace

float ChartQuizFormResultView::ChartValue(const QuizFormCategoryResultBean& range, int32_t score) {
    const float min = static_cast<float>(range.minPoint);
    // Without a width the formula divides by zero; one point of width keeps min at 50.
    const float max = range.maxPoint > range.minPoint ? static_cast<float>(range.maxPoint) : min + 1.0f;
    // f is the score drawn at 0, one range width below the minimum. For a range of 10 to 20, f is
    // 0, so 10 gives 50 and 20 gives 100, while 35 would give 175 and is clamped to 150.
    const float f = min - (max - min);
    const float value = (static_cast<float>(score) - f) * 100.0f / (max - f);
    return std::clamp(value, 0.0f, MAX_VALUE);
}

std::vector<ChartQuizFormResultView::Axis> ChartQuizFormResultView::Axes(
    const std::vector<QuizFormCategoryResultBean>& ranges, const std::vector<int32_t>& scores) {
    std::vector<Axis> axes;
    for (size_t i = 0; i < ranges.size(); ++i) {
        Axis axis{ranges[i].topicText, 0, i < scores.size(), LabelColor::Renderer};
        if (axis.shown) {
            axis.value = ChartValue(ranges[i], scores[i]);
            axis.labelColor = ColorFor(ranges[i], scores[i]);
        }
        axes.push_back(axis);
    }
    if (ranges.size() == 2) {
        // The sum axis lives in the chart only; the category's ranges stay as read.
        const QuizFormCategoryResultBean sum(ranges[0].minPoint + ranges[1].minPoint,
                                             ranges[0].maxPoint + ranges[1].maxPoint, SUM_TOPIC);
        // Ranges 0 to 10 and 0 to 20 with scores 4 and 9 give 13 against 0 to 30. With a single
        // score the axis has no point.
        Axis axis{SUM_TOPIC, 0, scores.size() >= 2, LabelColor::Renderer};
        if (axis.shown) {
            axis.value = ChartValue(sum, scores[0] + scores[1]);
            axis.labelColor = ColorFor(sum, scores[0] + scores[1]);
        }
        axes.push_back(axis);
    }
    return axes;
}

void ChartQuizFormResultView::ShowChart(const std::vector<QuizFormCategoryResultBean>& quizFormResultList,
                                        const std::vector<int32_t>& scoreList) {
    platform::chart::ChartView* view = chart.Get();
    if (!view) return;
    const std::vector<Axis> axes = Axes(quizFormResultList, scoreList);
    platform::chart::ChartData& data = view->Data();
    // The old data goes first, so empty input leaves an empty series rather than the previous
    // chart.
    data.categories.clear();
    data.series.clear();
    platform::chart::ChartSeries series;
    series.name = SERIES_NAME;
    for (const Axis& axis : axes) {
        data.categories.push_back(axis.topicText);
        series.data.push_back({axis.value, axis.shown});
    }
    data.series.push_back(std::move(series));
    view->UpdateChart();
    auto& labels = view->AxisLabels();
    for (size_t i = 0; i < labels.size() && i < axes.size(); ++i) {
        labels[i].rotation = 0;
        // Renderer leaves the label's colour as it is; only scores outside their range recolour
        // it.
        if (axes[i].labelColor == LabelColor::LessMin) labels[i].color = colorLessMin;
        if (axes[i].labelColor == LabelColor::OverMax) labels[i].color = colorOverMax;
    }
}

} // namespace quiz
