/*
 * Shows the outcome of the attempt held in QuizTestPod and starts a new attempt on request. Init
 * fetches the pods and listens to the panel state; when that is QuizTestResultPanel, ShowResult
 * fills the texts again. Playing again goes through a question to the user, a save and a change of
 * the pod's attempt before the question panel opens. ShowResult and StartNewAttempt use the pod
 * pointers, so Init has to run first.
 */
#include "quiz/testresults/QuizTestResultPanelView.h"

#include "foundation/dates/DeviceClock.h"
#include "foundation/dialogs/AlertDialog.h"
#include "foundation/errors/ErrorFactory.h"
#include "foundation/localisation/LocalizeManager.h"
#include "foundation/navigation/HomeGraphStateController.h"
#include "foundation/overlay/APILoading.h"
#include "foundation/providers/PodProvider.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "quiz/shell/QuizPanelPod.h"
#include "quiz/testanswers/QuizTestAnalytics.h"
#include "quiz/testanswers/QuizTestPod.h"
#include "quiz/testresults/QuizTestResultBand.h"

#include <string>

namespace quiz {

using foundation::APILoading;
using foundation::LocalizeManager;
using platform::runtime::Handle;

void QuizTestResultPanelView::Init() {
    auto& provider = foundation::PodProvider::Instance();
    quizPanelPod = &provider.Get<QuizPanelPod>();
    quizTestPod = &provider.Get<QuizTestPod>();
    // The callback captures a plain this, which is why the subscription is tied to the component
    // with AddTo.
    quizPanelPod->CurrentQuizPanelState.AsObservable()
        .Subscribe([this](QuizPanelState state) {
            if (state == QuizPanelState::QuizTestResultPanel) ShowResult();
        })
        .AddTo(*this);
    if (playAgainButton) playAgainButton->AddListener([this] { PlayAgain(); });
}

void QuizTestResultPanelView::ShowResult() {
    const auto& test = quizTestPod->CurrentSelectQuizTestCategory.Value();
    QuizTestAnalytics::LogQuiz(test ? test->title : std::string(), QuizTestAnalytics::STATUS_RESULT);
    // Without this, the text would open where the previous result was left.
    if (scrollRect) scrollRect->SetVerticalNormalizedPosition(1);
    // No current attempt counts as a total of 0 and still goes through the band search.
    const int32_t score = quizTestPod->currentUserQuizTestBean ? quizTestPod->currentUserQuizTestBean->point : 0;
    if (scoreText) scoreText->SetText(std::to_string(score));
    // The band points into the test's own results, so it is read here at once and not kept.
    const QuizTestResultBean* band = test ? QuizTestResultBand::Find(test->results, score) : nullptr;
    // A test without bands still shows its total with a word of its own.
    if (headerText) headerText->SetText(band ? band->resultHeader : LocalizeManager::GetLocalize("quiz_test_result_none_header"));
    if (statusDescriptionText) {
        statusDescriptionText->SetText(band ? band->resultDescription : LocalizeManager::GetLocalize("quiz_test_result_none_desc"));
    }
}

void QuizTestResultPanelView::PlayAgain() {
    Handle<QuizTestResultPanelView> self(this);
    foundation::AlertDialog::ShowYesNoPopup(
        LocalizeManager::GetLocalize("quiz_test_result_reset_header_text"),
        LocalizeManager::GetLocalize("quiz_test_result_reset_desc_text"),
        [self] {
            if (self) self->StartNewAttempt();
        },
        [] {}, LocalizeManager::GetLocalize("quiz_test_result_reset_confirm_button_text"),
        LocalizeManager::GetLocalize("quiz_test_result_reset_cancel_button_text"));
}

void QuizTestResultPanelView::StartNewAttempt() {
    const auto& test = quizTestPod->CurrentSelectQuizTestCategory.Value();
    if (!test) return;
    APILoading::Instance().ShowAPILoading(true);
    // A new bean is saved and the pod's one is left alone until the write succeeds, so a failed
    // save keeps the shown result intact.
    auto save = std::make_shared<UserQuizTestBean>(foundation::DeviceClock::Now(), 0, test->uid, false, std::vector<int32_t>{});
    Handle<QuizTestResultPanelView> self(this);
    quizTestPod->SaveUserQuizTestSave(save)
        .Subscribe(
            [self](const std::shared_ptr<UserQuizTestBean>& written) {
                // Comes before the check of self, or the loading overlay would stay up when the
                // view has gone in the meantime.
                APILoading::Instance().HideAPILoading(true);
                if (!self) return;
                // Has to be set before the move, as the question panel restores its answers from
                // the current attempt.
                self->quizTestPod->currentUserQuizTestBean = written;
                foundation::HomeGraphStateController::Instance().GotoNodeByName(QUESTION_NODE);
            },
            [self](std::exception_ptr error) {
                APILoading::Instance().HideAPILoading(true, [] {});
                // A retry runs the whole method again, with a new time and the loading overlay
                // shown anew.
                foundation::ErrorFactory::Instance().CheckErrorString(error, [self] {
                    if (self) self->StartNewAttempt();
                });
            })
        .AddTo(*this);
}

} // namespace quiz
