#include "quiz/shell/QuizPanelView.h"

#include "quiz/formlists/QuizFormCategoryPanelView.h"
#include "quiz/formlists/QuizFormListPanelView.h"
#include "quiz/formquestions/QuizFormQuestionPanelView.h"
#include "quiz/formresults/QuizFormCategoryResultView.h"
#include "quiz/formresults/QuizFormResultPanelView.h"
#include "quiz/shell/QuizToppicPanelView.h"
#include "quiz/testlist/QuizTestListPanelView.h"
#include "quiz/testquestions/QuizTestQuestionPanelView.h"
#include "quiz/testresults/QuizTestResultPanelView.h"

namespace quiz {

void QuizPanelView::Init() {
    if (quizToppicPanelView) quizToppicPanelView->Init();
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
