/*
 * Holds one handle per quiz screen and offers a single Init for them all.
 * QuizSectionBuilder::Build adds this component to the section's root, builds the screens under
 * that root and stores each view in its handle. Init then goes through the handles.
 */
#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Handle.h"

namespace quiz {

// Forward declarations are enough for the handles and keep the screens' headers out of this one.
// QuizPanelView.cpp includes those headers, since calling Init needs the full types.
class QuizChatPanelView;
class QuizFormCategoryPanelView;
class QuizFormCategoryResultView;
class QuizFormListPanelView;
class QuizFormQuestionPanelView;
class QuizFormResultPanelView;
class QuizTestListPanelView;
class QuizTestQuestionPanelView;
class QuizResultPanelView;
class QuizSituationCategoryPanelView;
class QuizTestResultPanelView;
class QuizToppicPanelView;

// The quiz panel's root in the home scene: initialises its screens once, in order.
class QuizPanelView : public platform::runtime::Component {
public:
    // Called once by the home scene's root while it initialises its panels.
    void Init();

    // Scene fields.
    platform::runtime::Handle<QuizToppicPanelView> quizToppicPanelView;
    platform::runtime::Handle<QuizChatPanelView> quizChatPanelView;
    platform::runtime::Handle<QuizResultPanelView> quizResultPanelView;
    platform::runtime::Handle<QuizSituationCategoryPanelView> quizSituationsPanelView;
    platform::runtime::Handle<QuizFormCategoryPanelView> quizFormCategoryPanelView;
    platform::runtime::Handle<QuizFormListPanelView> quizFormListPanelView;
    platform::runtime::Handle<QuizFormQuestionPanelView> quizFormQuestionPanelView;
    // One view serves three result nodes of the graph, which differ in where the back button
    // leads.
    platform::runtime::Handle<QuizFormResultPanelView> quizFormResultPanelView;
    platform::runtime::Handle<QuizFormCategoryResultView> quizFormCategoryResultView;
    platform::runtime::Handle<QuizTestListPanelView> quizTestListPanelView;
    platform::runtime::Handle<QuizTestQuestionPanelView> quizTestQuestionPanelView;
    platform::runtime::Handle<QuizTestResultPanelView> quizTestResultPanelView;
};

} // namespace quiz
