#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Handle.h"
#include "quiz/formcontent/PointData.h"

#include <cstdint>
#include <vector>

namespace platform::ui {
class Button;
class Text;
}

namespace quiz {

class ChartQuizFormResultView;
class QuizFormPod;
class QuizPanelPod;
struct QuizFormListBean;

// The selected category's result: every group score of the user's save on the radar chart, and
// starting the category again.
class QuizFormCategoryResultView : public platform::runtime::Component {
public:
    static constexpr const char* CATEGORY_NODE = "Quiz/QuizFormCategoryPanel/Open";

    void Init();
    void ShowResult();
    // Writes a new, empty save of the category and returns to the category list.
    void Save();

    // The saved group scores in the forms' order (a stable sort, equal orders as saved), each
    // entry's order first set from its form; an entry whose form is not among forms sorts as 0.
    static std::vector<int32_t> ScoreList(std::vector<PointData>& points, const std::vector<QuizFormListBean>& forms);

    // Scene fields.
    platform::runtime::Handle<platform::ui::Text> headerText;
    platform::runtime::Handle<ChartQuizFormResultView> chart;
    platform::runtime::Handle<platform::ui::Button> playAgainButton;

private:
    void ReadForms();
    void AskPlayAgain();

    QuizPanelPod* quizPanelPod = nullptr;
    QuizFormPod* quizFormPod = nullptr;
};

} // namespace quiz
