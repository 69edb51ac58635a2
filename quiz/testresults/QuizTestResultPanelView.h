#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Handle.h"

namespace platform::ui {
class Button;
class ScrollView;
class Text;
}

namespace quiz {

class QuizPanelPod;
class QuizTestPod;

// The total of the current attempt and the result band it reaches, with the offer to take the
// test again as a new attempt (the finished one stays as it is).
class QuizTestResultPanelView : public platform::runtime::Component {
public:
    static constexpr const char* QUESTION_NODE = "Quiz/QuizTestQuestionPanel/Open";

    void Init();
    void ShowResult();
    void PlayAgain();

    // Scene fields.
    platform::runtime::Handle<platform::ui::Text> scoreText;
    platform::runtime::Handle<platform::ui::Text> headerText;
    platform::runtime::Handle<platform::ui::Text> statusDescriptionText;
    platform::runtime::Handle<platform::ui::Button> playAgainButton;
    platform::runtime::Handle<platform::ui::ScrollView> scrollRect;

private:
    void StartNewAttempt();

    QuizPanelPod* quizPanelPod = nullptr;
    QuizTestPod* quizTestPod = nullptr;
};

} // namespace quiz
