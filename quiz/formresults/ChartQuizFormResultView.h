#pragma once

#include "platform/render/Color.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Handle.h"
#include "quiz/formcontent/QuizFormCategoryResultBean.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform::chart {
class ChartView;
}

namespace quiz {

// The category's group scores on a radar chart: one axis per range, drawn so that the range's
// minimum sits at 50 and its maximum at 100, with the axis label coloured for a score below or
// above its range. Two ranges get a third axis, their sum.
class ChartQuizFormResultView : public platform::runtime::Component {
public:
    static constexpr const char* SERIES_NAME = "score";
    static constexpr const char* SUM_TOPIC = "ผลรวม";
    static constexpr float MAX_VALUE = 150.0f;

    enum class LabelColor { Renderer, LessMin, OverMax };
    // What one axis shows.
    struct Axis {
        std::string topicText;
        float value = 0;
        bool shown = false; // false: no score for this range
        LabelColor labelColor = LabelColor::Renderer;
    };

    // The chart value of a score against a range: (s - f) x 100 / (max - f) with
    // f = min - (max - min), in single precision, clamped to 0 ... 150. A range without width
    // (max at or below min) is drawn as one of width 1 from its minimum.
    static float ChartValue(const QuizFormCategoryResultBean& range, int32_t score);
    // The axes for the ranges and scores (the i-th score to the i-th range; a range without a
    // score shows no point, a score without a range is left out), with the sum axis for exactly
    // two ranges.
    static std::vector<Axis> Axes(const std::vector<QuizFormCategoryResultBean>& ranges, const std::vector<int32_t>& scores);

    void ShowChart(const std::vector<QuizFormCategoryResultBean>& quizFormResultList, const std::vector<int32_t>& scoreList);

    // Scene fields: the radar chart and the two label colours.
    platform::runtime::Handle<platform::chart::ChartView> chart;
    platform::render::Color colorLessMin{};
    platform::render::Color colorOverMax{};
};

} // namespace quiz
