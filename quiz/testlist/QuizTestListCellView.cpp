/*
 * Shows one test with the user's attempt at it and opens the right screen on a tap. Init finds the
 * attempt and sets the badge and tap listener; Open then goes on with that attempt, or StartNew
 * writes a first one. Both paths put the test and the attempt into QuizTestPod before navigating.
 */
#include "quiz/testlist/QuizTestListCellView.h"

#include "foundation/dates/DeviceClock.h"
#include "foundation/errors/ErrorFactory.h"
#include "foundation/navigation/HomeGraphStateController.h"
#include "foundation/overlay/APILoading.h"
#include "foundation/providers/PodProvider.h"
#include "platform/runtime/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "quiz/shell/QuizLayout.h"
#include "quiz/testanswers/QuizTestPod.h"

namespace quiz {

using platform::runtime::Handle;

void QuizTestListCellView::Init(const QuizTestCategoryBean& test, const UserQuizTestSaveList& saves,
                                platform::runtime::Color background) {
    quizTestPod = &foundation::PodProvider::Instance().Get<QuizTestPod>();
    if (Title) Title->SetText(test.title);
    if (listButton) {
        // A reused cell still has the listener of its former test; without this, one tap would
        // open both.
        listButton->RemoveAllListeners();
        // Named by the test, so that a cell reused for another one can be told apart.
        listButton->SetCategoryAndName(QuizLayout::CATEGORY, BUTTON_PREFIX + test.uid);
    }
    if (bgCell_image) bgCell_image->SetColor(background);

    // Cleared first, so that a test without an attempt doesn't keep the one of the test shown
    // before.
    currentUserQuizTestBean = nullptr;
    // The first match is enough, since the repository gives at most one attempt per test.
    for (const auto& save : saves) {
        if (save && save->quizTestCategory == test.uid) {
            currentUserQuizTestBean = save;
            break;
        }
    }
    const bool finished = currentUserQuizTestBean && currentUserQuizTestBean->isDone;
    // An attempt just started has no choiceIDs yet, so it gets no badge, though a tap still opens
    // its questions.
    const bool resumable = currentUserQuizTestBean && !currentUserQuizTestBean->isDone && !currentUserQuizTestBean->choiceIDs.empty();
    // The cells are reused: a badge of the test shown before goes with it.
    if (status_image) status_image->SetActive(finished || resumable);
    if (resultAndResumeButtonText && (finished || resumable)) resultAndResumeButtonText->SetText(finished ? RESULT_WORD : CONTINUE_WORD);

    if (listButton) {
        // The listener holds a handle and its own copy of the test, so it does nothing once the
        // cell is gone.
        Handle<QuizTestListCellView> self(this);
        listButton->AddListener([self, test] {
            if (self) self->Open(test);
        });
    }
}

// The attempt is looked up at the tap, not when the listener was added, so one stored by StartNew
// is found.
void QuizTestListCellView::Open(const QuizTestCategoryBean& test) {
    if (!currentUserQuizTestBean) {
        StartNew(test);
        return;
    }
    quizTestPod->CurrentSelectQuizTestCategory.SetValue(test);
    quizTestPod->currentUserQuizTestBean = currentUserQuizTestBean;
    foundation::HomeGraphStateController::Instance().GotoNodeByName(currentUserQuizTestBean->isDone ? RESULT_NODE : QUESTION_NODE);
}

void QuizTestListCellView::StartNew(const QuizTestCategoryBean& test) {
    foundation::APILoading::Instance().ShowAPILoading(true);
    // A new attempt starts with 0 points, unfinished and without answers, and refers to its test
    // by uid.
    auto save = std::make_shared<UserQuizTestBean>(foundation::DeviceClock::Now(), 0, test.uid, false, std::vector<int32_t>{});
    Handle<QuizTestListCellView> self(this);
    QuizTestPod* pod = quizTestPod;
    pod->SaveUserQuizTestSave(save)
        .Subscribe(
            [self, pod, test](const std::shared_ptr<UserQuizTestBean>& written) {
                foundation::APILoading::Instance().HideAPILoading(true);
                // The cell holds it, so a second tap opens this attempt instead of writing another.
                if (self) self->currentUserQuizTestBean = written;
                // The pod gets the written record, which now has its UID, so later saves replace
                // this document instead of adding another.
                pod->currentUserQuizTestBean = written;
                pod->CurrentSelectQuizTestCategory.SetValue(test);
                foundation::HomeGraphStateController::Instance().GotoNodeByName(QUESTION_NODE);
            },
            [self, test](std::exception_ptr error) {
                foundation::APILoading::Instance().HideAPILoading(true, [] {});
                // A retry runs the whole of StartNew again, with the overlay shown anew and a
                // fresh record and date.
                foundation::ErrorFactory::Instance().CheckErrorString(error, [self, test] {
                    if (self) self->StartNew(test);
                });
            })
        .AddTo(*this);
}

} // namespace quiz
