/*
 * Passes one Init call on to the quiz screen views that the panel holds. QuizSectionBuilder::Build
 * fills the handles, so Init has to run after it to reach the screens. A handle that is not set is
 * skipped and the remaining views are still initialised.
 */
#include "quiz/shell/QuizPanelView.h"

#include "quiz/chat/QuizChatPanelView.h"
#include "quiz/chatresult/QuizResultPanelView.h"
#include "quiz/formlists/QuizFormCategoryPanelView.h"
#include "quiz/formlists/QuizFormListPanelView.h"
#include "quiz/formquestions/QuizFormQuestionPanelView.h"
#include "quiz/formresults/QuizFormCategoryResultView.h"
#include "quiz/formresults/QuizFormResultPanelView.h"
#include "quiz/shell/QuizToppicPanelView.h"
#include "quiz/situations/QuizSituationCategoryPanelView.h"
#include "quiz/testlist/QuizTestListPanelView.h"
#include "quiz/testquestions/QuizTestQuestionPanelView.h"
#include "quiz/testresults/QuizTestResultPanelView.h"

namespace quiz {

// The order is the order of these lines, not that of creation: the chat and its result come before
// the situations here, while the builder makes the situations before both.
void QuizPanelView::Init() {
    if (quizToppicPanelView) quizToppicPanelView->Init();
    if (quizChatPanelView) quizChatPanelView->Init();
    if (quizResultPanelView) quizResultPanelView->Init();
    if (quizSituationsPanelView) quizSituationsPanelView->Init();
    if (quizFormCategoryPanelView) quizFormCategoryPanelView->Init();
    if (quizFormListPanelView) quizFormListPanelView->Init();
    if (quizFormQuestionPanelView) quizFormQuestionPanelView->Init();
    if (quizFormResultPanelView) quizFormResultPanelView->Init();
    if (quizFormCategoryResultView) quizFormCategoryResultView->Init();
    if (quizTestListPanelView) quizTestListPanelView->Init();
    if (quizTestQuestionPanelView) quizTestQuestionPanelView->Init();
    if (quizTestResultPanelView) quizTestResultPanelView->Init();
}

} // namespace quiz
