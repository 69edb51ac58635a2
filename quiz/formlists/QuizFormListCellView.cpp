/*
 * Fills one form cell of the currently selected category and wires its buttons. The form's entry
 * in the category's save decides between three looks: untouched, started and finished. Both
 * buttons put the form into QuizFormPod before navigating, since the next screen takes its form
 * from there; taking a form is also logged.
 */
#include "quiz/formlists/QuizFormListCellView.h"

#include "foundation/navigation/HomeGraphStateController.h"
#include "foundation/providers/PodProvider.h"
#include "platform/runtime/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "quiz/formanswers/QuizFormAnalytics.h"
#include "quiz/formanswers/QuizFormPod.h"
#include "quiz/shell/QuizLayout.h"

#include <algorithm>

namespace quiz {

namespace {

void SetShown(platform::runtime::SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

// Gives null for an unset handle, which SetShown then skips, so a template may leave a button out.
template <class T> platform::runtime::SceneObject* ObjectOf(const platform::runtime::Handle<T>& handle) {
    return handle ? &handle->GetSceneObject() : nullptr;
}

} // namespace

void QuizFormListCellView::Init() {
    quizFormPod = &foundation::PodProvider::Instance().Get<QuizFormPod>();
    isInit = true;
}

void QuizFormListCellView::UpdateData(const QuizFormListBean& form, platform::runtime::Color color,
                                      platform::runtime::Color background) {
    if (!isInit) Init();
    if (backgroundCellImage) backgroundCellImage->SetColor(background);
    if (resultButtonText) resultButtonText->SetColor(color);
    if (cellHeaderText) cellHeaderText->SetText(form.title);

    // With no category selected, or no save for it, there is no entry and the form shows as
    // untouched.
    const auto& category = quizFormPod->CurrentSelectQuizCategory.Value();
    std::shared_ptr<UserQuizFormBean> save = category ? quizFormPod->FindSave(category->uid) : nullptr;
    const PointData* entry = save ? QuizFormPod::FindEntry(*save, form.uid) : nullptr;
    const bool finished = entry && entry->isDone;
    // A choice of 0 or more counts as an answer, a negative one does not: {-1, -1} is untouched,
    // {-1, 0} is started. A finished entry is never also started, so the two flags exclude each
    // other.
    const bool started = entry && !entry->isDone &&
                         std::any_of(entry->choiceIDs.begin(), entry->choiceIDs.end(), [](int32_t choice) { return choice >= 0; });
    // The two buttons replace each other: a started form keeps the enter button, and just a
    // finished one offers its result. The image appears in both of those states.
    SetShown(ObjectOf(enterQuizFormQuestionButton), !finished);
    SetShown(ObjectOf(resaultButton), finished);
    SetShown(resultImage.Get(), finished || started);
    // For an untouched form the text keeps whatever the cell showed before, while resultImage is
    // hidden.
    if (resultButtonText && (finished || started)) resultButtonText->SetText(finished ? RESULT_WORD : CONTINUE_WORD);

    platform::runtime::Handle<QuizFormListCellView> self(this);
    // Named by the form, so that a cell reused for another one can be told apart.
    if (enterQuizFormQuestionButton) enterQuizFormQuestionButton->SetCategoryAndName(QuizLayout::CATEGORY, ENTER_PREFIX + form.uid);
    if (resaultButton) resaultButton->SetCategoryAndName(QuizLayout::CATEGORY, RESULT_PREFIX + form.uid);
    if (enterQuizFormQuestionButton) {
        // A reused cell comes through here again; the old listener has to go, or one click would
        // also select and log the previous form.
        enterQuizFormQuestionButton->RemoveAllListeners();
        enterQuizFormQuestionButton->AddListener([self, form] {
            if (!self) return;
            self->quizFormPod->SetCurrentSelectQuizList(form);
            // Read at the click, not at filling; with no category selected the log gets an empty
            // title.
            const auto& selected = self->quizFormPod->CurrentSelectQuizCategory.Value();
            QuizFormAnalytics::LogQuiz(selected ? selected->title : std::string(), form.title, QuizFormAnalytics::STATUS_TAKE);
            // The graph's link of this button, in code: the cells come after the node has bound
            // its buttons.
            foundation::HomeGraphStateController::Instance().GotoNodeByName(QUESTION_NODE);
        });
    }
    if (resaultButton) {
        resaultButton->RemoveAllListeners();
        // Opens the result of a finished form. The form is captured by copy, because the list it
        // came from may be gone by the time of the click.
        resaultButton->AddListener([self, form] {
            if (!self) return;
            self->quizFormPod->SetCurrentSelectQuizList(form);
            foundation::HomeGraphStateController::Instance().GotoNodeByName(FROM_LIST_NODE);
        });
    }
}

} // namespace quiz
