/*
 * Fills the advice pop-up from a question and runs its closing animation as a chain of two tweens,
 * 0.6 seconds in all. The callbacks hold handles and check them before use, as the view or its
 * parts may be gone by the time they run.
 */
#include "quiz/testquestions/QuizTestInfoCellView.h"

#include "platform/runtime/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "quiz/testcontent/QuizTestQuestionBean.h"

namespace quiz {

using platform::runtime::Handle;
using platform::tween::Tweens;

void QuizTestInfoCellView::Init(const QuizTestQuestionBean& Data, bool CheckPopup) {
    if (headerText) headerText->SetText(CheckPopup ? Data.adviceHeader : "");
    if (titleText) titleText->SetText(Data.adviceTitle);
    if (descriptionText) descriptionText->SetText(Data.adviceDescription);
    if (acceptButton) {
        // Init runs at each opening, so the old listener goes first, or one tap would start
        // several closings.
        acceptButton->RemoveAllListeners();
        Handle<QuizTestInfoCellView> self(this);
        acceptButton->AddListener([self] {
            if (self) self->Close();
        });
    }
}

// Leaves the content at scale 0 and the background at alpha 0, which is where the question cell's
// opening tweens then start from.
void QuizTestInfoCellView::Close() {
    Handle<QuizTestInfoCellView> self(this);
    Handle<platform::runtime::SceneObject> content = popUpObject;
    auto fadeThenHide = [self] {
        if (!self) return;
        Handle<platform::ui::CanvasGroup> background = self->bgPopUpimage;
        // With no background there is nothing to fade, so the pop-up is hidden at once.
        if (!background) {
            self->GetSceneObject().SetActive(false);
            return;
        }
        Tweens::To<float>([background] { return background ? background->Alpha() : 0.0f; },
                          [background](float a) { if (background) background->SetAlpha(a); }, 0.0f, CLOSE_FADE_SECONDS)
            .SetLink(self->GetSceneObject())
            .OnComplete([self] {
                if (self) self->GetSceneObject().SetActive(false);
            });
    };
    // With no content the shrinking step is skipped and the fade starts directly.
    if (!content) {
        fadeThenHide();
        return;
    }
    Tweens::To<float>([content] { return content ? content->LocalScale().x : 0.0f; },
                      [content](float s) { if (content) content->SetLocalScale({s, s}); }, 0.0f, CLOSE_SCALE_SECONDS)
        .SetEase(platform::tween::Ease::InOutBack)
        .SetLink(GetSceneObject())
        .OnComplete(fadeThenHide);
}

} // namespace quiz
