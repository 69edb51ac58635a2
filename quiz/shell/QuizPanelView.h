#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Handle.h"

namespace quiz {

class QuizFormCategoryPanelView;
class QuizFormCategoryResultView;
class QuizFormListPanelView;
class QuizFormQuestionPanelView;
class QuizFormResultPanelView;
class QuizTestListPanelView;
class QuizTestQuestionPanelView;
class QuizTestResultPanelView;
class QuizToppicPanelView;

// The quiz panel's root in the home scene: initialises its screens once, in order. The chat
// quizzes' and the tests' screens join the order when they are built (chat, chat result and
// situation categories after the topic screen; the three test screens at the end).
class QuizPanelView : public platform::runtime::Component {
public:
    // Called once by the home scene's root while it initialises its panels.
    void Init();

    // Scene fields.
    platform::runtime::Handle<QuizToppicPanelView> quizToppicPanelView;
    platform::runtime::Handle<QuizFormCategoryPanelView> quizFormCategoryPanelView;
    platform::runtime::Handle<QuizFormListPanelView> quizFormListPanelView;
    platform::runtime::Handle<QuizFormQuestionPanelView> quizFormQuestionPanelView;
    platform::runtime::Handle<QuizFormResultPanelView> quizFormResultPanelView;
    platform::runtime::Handle<QuizFormCategoryResultView> quizFormCategoryResultView;
    platform::runtime::Handle<QuizTestListPanelView> quizTestListPanelView;
    platform::runtime::Handle<QuizTestQuestionPanelView> quizTestQuestionPanelView;
    platform::runtime::Handle<QuizTestResultPanelView> quizTestResultPanelView;
};

} // namespace quiz
