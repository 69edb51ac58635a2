/*
 * Plays one robot message: Init picks the text from the current chat state, fixes the bubble's
 * height, and then starts the wait and the typing animation side by side. When the wait ends, the
 * typing object gives way to the message and the caller's callback runs, which is how the chat
 * learns that it may go on. The pods must hold the right state and data before Init, since they
 * are read once.
 */
#include "quiz/chat/QuizChatBotView.h"

#include "foundation/overlay/APILoadingView.h"
#include "foundation/providers/PodProvider.h"
#include "foundation/sound/SoundFXManager.h"
#include "platform/rx/FrameStreams.h"
#include "platform/runtime/SceneObject.h"
#include "platform/tween/CharacterAnimator.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "quiz/chat/QuizChatGrow.h"
#include "quiz/shell/QuizPanelPod.h"
#include "quiz/situation/QuizSituationsPod.h"

#include <algorithm>
#include <chrono>

namespace quiz {

void QuizChatBotView::Init(std::function<void()> doAfterSpawn) {
    auto& provider = foundation::PodProvider::Instance();
    quizPanelPod = &provider.Get<QuizPanelPod>();
    quizSituationsPod = &provider.Get<QuizSituationsPod>();
    std::string message;
    const QuizChatState state = quizPanelPod->CurrentChatState.Value();
    // The same bubble serves both turns of the robot. In another state, or when no choice is
    // selected, the message stays empty and the bubble still goes through its steps.
    if (state == QuizChatState::AnswerSelected) {
        if (const QuizChatChoiceBean* choice = quizSituationsPod->SelectedChoice()) message = choice->answerText;
    } else if (state == QuizChatState::Question) {
        message = quizSituationsPod->CurrentQuizChatData.questionText;
    }
    if (messageText) {
        messageText->SetText(message);
        // The bubble is as tall as its wrapped message.
        auto& rect = platform::ui::RectTransform::Of(messageText->GetSceneObject());
        // Measured at the final width, since the wrapping decides the height.
        rect.SetSizeDelta({messageWidth, rect.SizeDelta().y});
        const float textHeight = messageText->PreferredSize().y;
        rect.SetSizeDelta({messageWidth, textHeight});
        // With the default fields, a text 50 high gives 114 and is raised to 120; one of 90 gives
        // 154. The height is settled here, before the wait, because the chat reads Height() as
        // soon as Init returns.
        height = std::max(minHeight, textHeight + 2 * padding);
        if (chatBotObject) {
            auto& bubble = platform::ui::RectTransform::Of(*chatBotObject.Get());
            bubble.SetSizeDelta({bubble.SizeDelta().x, height});
        }
    }
    writingTextAction(std::move(doAfterSpawn));
    CreateLoadingTextTween();
}

// The timer is tied to the bubble: if the bubble is destroyed during the wait, neither the sound
// nor the callback happens.
void QuizChatBotView::writingTextAction(std::function<void()> doLoadTextFinish) {
    platform::runtime::Handle<QuizChatBotView> self(this);
    platform::rx::Timer(std::chrono::milliseconds(WRITING_MILLIS))
        .Subscribe([self, doLoadTextFinish](platform::rx::Unit) {
            if (!self) return;
            foundation::SoundFXManager::Instance().PlayLibrarySound(self->robotChatNotificationCategoryName,
                                                                    self->robotChatNotificationSoundName);
            if (self->writingObject) self->writingObject->SetActive(false);
            if (self->chatBotObject) {
                self->chatBotObject->SetActive(true);
                QuizChatGrow::Grow(*self->chatBotObject.Get());
            }
            // Runs last, when the message is already visible, so that whatever the chat adds next
            // follows it.
            if (doLoadTextFinish) doLoadTextFinish();
        })
        .AddTo(*this);
}

void QuizChatBotView::CreateLoadingTextTween() {
    if (!writingText) return;
    namespace tween = platform::tween;
    tween::Sequence& master = tween::Tweens::CreateSequence();
    tween::CharacterAnimator& animator = writingText->CharacterAnimator();
    const int first = writingText->FirstLineStart();
    const int last = writingText->FirstLineEnd();
    const int count = writingText->CharacterCount();
    // Each character gets its own sequence, 0.6 s up by 4 and 0.6 s back. They are inserted into
    // the master by start time rather than appended, so they can overlap as a wave.
    for (int i = 0; i < count; ++i) {
        tween::Sequence& dot = tween::Tweens::CreateSequence();
        dot.Append(animator.OffsetTo(i, {0, 4}, 0.6f).SetEase(tween::Ease::InOutBack));
        dot.Append(animator.OffsetTo(i, {0, 0}, 0.6f).SetEase(tween::Ease::InOutBack));
        master.Insert(foundation::APILoadingView::LetterStartTime(i, first, last), dot);
    }
    // Repeats without end; the link to the text's object is what stops it.
    master.SetLoops(-1, tween::LoopType::Restart);
    master.SetLink(writingText->GetSceneObject());
    writingTextSequence = master;
}

} // namespace quiz
