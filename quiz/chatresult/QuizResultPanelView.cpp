/*
 * Shows the outcome of a chat quiz and lets the user start over. Entering the QuizResultPanel
 * state triggers Show, which reads the category and the user's save from the situations pod.
 * Playing again goes from a confirmation dialog to Save, which writes a fresh save, puts it in the
 * pod and navigates to the chat. Callbacks hold a handle to the view and do nothing once it is
 * gone.
 */
#include "quiz/chatresult/QuizResultPanelView.h"

#include "foundation/dates/DeviceClock.h"
#include "foundation/dialogs/AlertDialog.h"
#include "foundation/errors/ErrorFactory.h"
#include "foundation/navigation/HomeGraphStateController.h"
#include "foundation/overlay/APILoading.h"
#include "foundation/providers/PodProvider.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "quiz/chat/QuizChatAnalytics.h"
#include "quiz/chat/QuizChatPanelView.h"
#include "quiz/chatresult/QuizChatResultBand.h"
#include "quiz/shell/QuizLayout.h"
#include "quiz/shell/QuizPanelPod.h"
#include "quiz/situation/QuizSituationsPod.h"

namespace quiz {

// Must run once before Show or Save, which use the pods fetched here; a second call would
// subscribe and listen twice.
void QuizResultPanelView::Init() {
    auto& provider = foundation::PodProvider::Instance();
    quizPanelPod = &provider.Get<QuizPanelPod>();
    quizSituationsPod = &provider.Get<QuizSituationsPod>();
    platform::runtime::Handle<QuizResultPanelView> self(this);
    quizPanelPod->CurrentQuizPanelState.AsObservable()
        .Subscribe([self](QuizPanelState state) {
            if (self && state == QuizPanelState::QuizResultPanel) self->Show();
        })
        .AddTo(*this);
    if (playAgainButton) playAgainButton->AddListener([self] {
        if (self) self->AskPlayAgain();
    });
}

void QuizResultPanelView::Show() {
    const auto& category = quizSituationsPod->CurrentSituationsGroupData.Value();
    QuizChatAnalytics::LogQuiz(category ? category->title : "", QuizChatAnalytics::STATUS_RESULT);
    // The panel is reused from one result to the next, so the scroll position the last one left is
    // replaced.
    if (scrollRect) scrollRect->SetVerticalNormalizedPosition(1);
    // Without a save the score counts as 0, which may still reach a band whose lower bound is 0 or
    // less.
    const int32_t score = quizSituationsPod->CurrentUserQuizChatBean ? quizSituationsPod->CurrentUserQuizChatBean->currentPoint : 0;
    if (scoretext) scoretext->SetText(std::to_string(score));
    const QuizChatResultBean* band = category ? QuizChatResultBand::Find(category->results, score) : nullptr;
    // With no band the texts are emptied, so that those of an earlier result don't stay on screen.
    if (headerText) headerText->SetText(band ? band->resultHeader : "");
    if (statusDescriptionText) statusDescriptionText->SetText(band ? band->resultDescription : "");
}

// Nothing is reset until the user confirms. The category is read at that moment, not when the
// dialog opens.
void QuizResultPanelView::AskPlayAgain() {
    platform::runtime::Handle<QuizResultPanelView> self(this);
    foundation::AlertDialog::ShowYesNoPopup(
        QuizLayout::L("quiz_chat_result_reset_header_text"), QuizLayout::L("quiz_chat_result_reset_desc_text"),
        [self] {
            if (!self) return;
            const auto& category = self->quizSituationsPod->CurrentSituationsGroupData.Value();
            self->Save(std::make_shared<UserQuizChatBean>(foundation::DeviceClock::Now(), 0, "",
                                                          category ? category->Uid : "", false));
        },
        {}, QuizLayout::L("quiz_chat_result_reset_confirm_button_text"),
        QuizLayout::L("quiz_chat_result_reset_cancel_button_text"));
}

// Shows the loading overlay until the write succeeds or fails. The pod's current save changes on
// success alone, so a failed reset keeps the old result.
void QuizResultPanelView::Save(std::shared_ptr<UserQuizChatBean> SaveBean) {
    foundation::APILoading::Instance().ShowAPILoading(true);
    platform::runtime::Handle<QuizResultPanelView> self(this);
    quizSituationsPod->SaveUserQuizChatSave(SaveBean)
        .Subscribe(
            [self](const std::shared_ptr<UserQuizChatBean>& written) {
                foundation::APILoading::Instance().HideAPILoading(true);
                if (!self) return;
                // Has to come before the navigation, so that the chat opens on the new save
                // instead of the finished one.
                self->quizSituationsPod->CurrentUserQuizChatBean = written;
                foundation::HomeGraphStateController::Instance().GotoNodeByName(QuizChatPanelView::CHAT_NODE);
            },
            [self, SaveBean](std::exception_ptr error) {
                foundation::APILoading::Instance().HideAPILoading(true, [] {});
                foundation::ErrorFactory::Instance().CheckErrorString(error, [self, SaveBean] {
                    // A retry goes through Save again, overlay included, with the same bean, so
                    // its time stays that of the confirmation.
                    if (self) self->Save(SaveBean);
                });
            })
        .AddTo(*this);
}

} // namespace quiz
