#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Handle.h"
#include "quiz/testanswers/QuizTestExitType.h"

#include <cstdint>

namespace platform::ui {
class Button;
class ProgressBar;
class Text;
}
namespace points {
class RecievedPointPod;
}

namespace quiz {

class QuizPanelPod;
class QuizTestPod;
class QuizTestQuestionReuseScrollView;

// Every question of the selected test in one list: restores the answers of the current attempt,
// shows the progress, and writes the attempt when the user finishes (then the result and the test
// points) or leaves keeping or discarding the answers.
class QuizTestQuestionPanelView : public platform::runtime::Component {
public:
    static constexpr const char* RESULT_NODE = "Quiz/QuizTestResultPanel/Open";
    static constexpr const char* TEST_LIST_NODE = "Quiz/QuizTestListPanel/Open";
    static constexpr const char* TOPIC_NODE = "Quiz/QuizTopicPanel/Open";

    void Init();
    void GetQuizTestQuestion();
    void Save(bool isDone, QuizTestExitType exitType);
    void GetPoint();
    void ExitWithoutFinished(QuizTestExitType type);
    void ExitFromQuizTest(QuizTestExitType type);
    void Finish();

    // Scene fields.
    platform::runtime::Handle<QuizTestQuestionReuseScrollView> quizTestQuestionReuseScrollView;
    platform::runtime::Handle<platform::ui::Text> headerText;
    platform::runtime::Handle<platform::ui::Text> descriptionText;
    platform::runtime::Handle<platform::ui::Text> progressText;
    platform::runtime::Handle<platform::ui::ProgressBar> progressSlider;
    platform::runtime::Handle<platform::ui::Button> quizTestExitButton;
    platform::runtime::Handle<platform::ui::Button> quizTestBackButton;

private:
    void RestoreAnswers();
    void ShowProgress();

    QuizPanelPod* quizPanelPod = nullptr;
    QuizTestPod* quizTestPod = nullptr;
    points::RecievedPointPod* recievedPointPod = nullptr;
};

} // namespace quiz
