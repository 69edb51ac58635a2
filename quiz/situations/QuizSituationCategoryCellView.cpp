/*
 * Shows one chat-quiz category and decides where a tap on it leads. Init looks for the user's save
 * of the category and sets the mark and the tap from it. With a save, the tap puts category and
 * save into the pod and opens the result or the chat. Without one, a fresh save is written first,
 * and the chat opens only once that write succeeds. A failed write goes to the error handler
 * together with a retry.
 */
#include "quiz/situations/QuizSituationCategoryCellView.h"

#include "foundation/dates/DeviceClock.h"
#include "foundation/errors/ErrorFactory.h"
#include "foundation/navigation/HomeGraphStateController.h"
#include "foundation/overlay/APILoading.h"
#include "foundation/providers/PodProvider.h"
#include "platform/runtime/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "quiz/chat/QuizChatPanelView.h"
#include "quiz/shell/QuizLayout.h"
#include "quiz/situation/QuizSituationsPod.h"

namespace quiz {

void QuizSituationCategoryCellView::Init(const QuizSituationCategoryBean& bean, const UserQuizChatSaveList& ListUserChatbean,
                                         platform::runtime::Color cellBackground) {
    quizSituationsPod = &foundation::PodProvider::Instance().Get<QuizSituationsPod>();
    if (Title) Title->SetText(bean.title);
    if (bgCell_image) bgCell_image->SetColor(cellBackground);
    currentSave = nullptr;
    // The first match is enough, as the repository leaves one save per category. The cell keeps
    // the shared record itself, not a copy, so the chat later changes this same object.
    for (const auto& save : ListUserChatbean) {
        if (save && save->situationCategory == bean.Uid) {
            currentSave = save;
            break;
        }
    }
    if (currentSave) SetActiveAndSetText(currentSave->isDone ? RESULT_WORD : RESUME_WORD);
    if (!situationsButton) return;
    // Old listeners go first, so calling Init again does not make one tap act twice.
    situationsButton->RemoveAllListeners();
    situationsButton->SetCategoryAndName(QuizLayout::CATEGORY, BUTTON_PREFIX + bean.Uid);
    platform::runtime::Handle<QuizSituationCategoryCellView> self(this);
    // The category is captured by value because the reference passed to Init need not live until
    // the tap. The handle tests false once the cell is gone.
    situationsButton->AddListener([self, bean] {
        if (!self) return;
        if (!self->currentSave) return self->SaveQuizChat(bean);
        // Category and save are set before the navigation, so the screen being opened finds them
        // in the pod.
        self->quizSituationsPod->CurrentSituationsGroupData.SetValue(bean);
        self->quizSituationsPod->CurrentUserQuizChatBean = self->currentSave;
        foundation::HomeGraphStateController::Instance().GotoNodeByName(
            self->currentSave->isDone ? QuizChatPanelView::RESULT_NODE : QuizChatPanelView::CHAT_NODE);
    });
}

void QuizSituationCategoryCellView::SetActiveAndSetText(const std::string& buttonText) {
    if (resultAndResumeButton) resultAndResumeButton->SetText(buttonText);
    if (status_image) status_image->SetActive(true);
}

void QuizSituationCategoryCellView::SaveQuizChat(const QuizSituationCategoryBean& bean) {
    // A new save starts with 0 points, no situation and not done; the empty situation marks a chat
    // not started.
    Save(bean, std::make_shared<UserQuizChatBean>(foundation::DeviceClock::Now(), 0, "", bean.Uid, false));
}

// Takes the finished record instead of making one, so that a retry can pass the same record, with
// its first creation date, in again.
void QuizSituationCategoryCellView::Save(const QuizSituationCategoryBean& bean, std::shared_ptr<UserQuizChatBean> SaveBean) {
    foundation::APILoading::Instance().ShowAPILoading(true);
    platform::runtime::Handle<QuizSituationCategoryCellView> self(this);
    // The success handler uses the pod through this pointer and never touches the cell.
    QuizSituationsPod* pod = quizSituationsPod;
    pod->SaveUserQuizChatSave(SaveBean)
        .Subscribe(
            [pod, bean](const std::shared_ptr<UserQuizChatBean>& written) {
                foundation::APILoading::Instance().HideAPILoading(true);
                pod->CurrentSituationsGroupData.SetValue(bean);
                // This is the same record that was passed in, now with its document's id as UID,
                // so the next save replaces that document.
                pod->CurrentUserQuizChatBean = written;
                foundation::HomeGraphStateController::Instance().GotoNodeByName(QuizChatPanelView::CHAT_NODE);
            },
            [self, bean, SaveBean](std::exception_ptr error) {
                foundation::APILoading::Instance().HideAPILoading(true, [] {});
                foundation::ErrorFactory::Instance().CheckErrorString(error, [self, bean, SaveBean] {
                    // A failed write left the UID empty, so the retry again asks for a new
                    // document. It is skipped when the cell no longer exists.
                    if (self) self->Save(bean, SaveBean);
                });
            })
        .AddTo(*this);
}

} // namespace quiz
