#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Handle.h"
#include "quiz/formanswers/QuizFormExitType.h"

#include <cstdint>
#include <string>

namespace platform::ui {
class Button;
class ProgressBar;
class Text;
}
namespace points {
class RecievedPointPod;
}

namespace quiz {

class QuizFormPod;
class QuizFormQuestionReuseScrollView;
class QuizPanelPod;

// Every question of the selected form in one list with a finish button at the end: restores the
// answers of an unfinished form from the category's save, shows the progress, and saves when the
// user finishes (then the form points) or leaves keeping or discarding the answers.
class QuizFormQuestionPanelView : public platform::runtime::Component {
public:
    static constexpr const char* RESULT_NODE = "Quiz/QuizFormResultPanel/Open";
    static constexpr const char* FORM_LIST_NODE = "Quiz/QuizFormListPanel/Open";
    static constexpr const char* TOPIC_NODE = "Quiz/QuizTopicPanel/Open";

    void Init();
    void GetQuizFormQuestion();
    void Save(bool isDone, QuizFormExitType exitType);
    void GetPoint();
    void ExitWithoutFinished(QuizFormExitType type);
    void ExitFromQuizTest(QuizFormExitType type);

    // p × 100 / n in single precision as a whole number and "%"; 0 where the division gives no
    // number (0 / 0).
    static std::string ProgressText(int32_t progress, int32_t count);

    // Scene fields.
    platform::runtime::Handle<QuizFormQuestionReuseScrollView> quizFormQuestionReuseScrollView;
    platform::runtime::Handle<platform::ui::Text> headerText;
    platform::runtime::Handle<platform::ui::Text> descriptionText;
    platform::runtime::Handle<platform::ui::Text> progressText;
    platform::runtime::Handle<platform::ui::ProgressBar> progressSlider;
    platform::runtime::Handle<platform::ui::Button> quizFormExitButton;
    platform::runtime::Handle<platform::ui::Button> quizFormBackButton;

private:
    void Finish();
    void RestoreAnswers();
    void ShowProgress();

    QuizPanelPod* quizPanelPod = nullptr;
    QuizFormPod* quizFormPod = nullptr;
    points::RecievedPointPod* recievedPointPod = nullptr;
    // The slider runs from 0 to the question count.
    int32_t progressMaximum = 0;
};

} // namespace quiz
