/*
 * Connects the built diary screen to its mood state. Init fetches the pod, starts the mood and
 * thank-you steps at once, and starts the note step when the reason list arrives. The dim
 * background follows CurrentDiaryMoodState through a subscription. Step views that are not set are
 * skipped, and AddTo ties both subscriptions to this component.
 */
#include "diary/screen/DiaryMoodPanelView.h"

#include "diary/mood/DiaryEmoticonView.h"
#include "diary/mood/DiaryMoodPanelPod.h"
#include "diary/note/DiaryNoteBubbleView.h"
#include "diary/thanks/DiaryThankyouPanel.h"
#include "foundation/errors/ErrorFactory.h"
#include "foundation/providers/PodProvider.h"
#include "home/robot/RobotView.h"
#include "platform/ui/UIView.h"

namespace diary {

void DiaryMoodPanelView::Init(home::RobotView& robotView) {
    Pod = &foundation::PodProvider::Instance().Get<DiaryMoodPanelPod>();
    robotPanelView = &robotView;
    if (diaryEmoticonView) {
        diaryEmoticonView->Init();
    }
    if (diaryThankyouPanelView) {
        diaryThankyouPanelView->Init(robotView);
    }
    platform::runtime::Handle<DiaryMoodPanelView> self(this);
    Pod->GetDiaryNoteCellList()
        .Subscribe(
            [self](const DiaryNoteCellDataList& list) {
                if (self && self->diaryNoteBubbleView) {
                    self->diaryNoteBubbleView->Init(list);
                }
            },
            // Without its list the note step has no cells; say so rather than stay silent.
            [](std::exception_ptr error) { foundation::ErrorFactory::Instance().CheckErrorString(error); })
        .AddTo(*this);
    Pod->CurrentDiaryMoodState.AsObservable()
        .Subscribe([this](DiaryMoodState state) {
            if (!backgroundUIView) {
                return;
            }
            // Going from the mood step to the note step calls Show again and never Hide, so the
            // dim stays up between the two cards; other states hide it.
            if (state == DiaryMoodState::DiaryEmoticonPanel || state == DiaryMoodState::DiaryNotePanel) {
                backgroundUIView->Show();
            } else {
                backgroundUIView->Hide();
            }
        })
        .AddTo(*this);
}

} // namespace diary
