/*
 * Ties a robot prompt to the suggestion state: Init fetches the shared pods, and from then on each
 * state value calls the derived class's hooks and shows or hides the object.
 */
#include "home/personalize/PersonalizeBaseView.h"

#include "foundation/providers/PodProvider.h"
#include "home/bubble/TextBubblePod.h"
#include "home/personalize/PersonalizePod.h"
#include "home/robot/RobotView.h"
#include "home/state/HomePod.h"
#include "platform/runtime/SceneObject.h"

namespace home {

void PersonalizeBaseView::OnEnable() {
    // The object is enabled anew each time the prompt is shown; the flag keeps OnStart to the
    // first time.
    if (!started) {
        started = true;
        OnStart();
    }
}

void PersonalizeBaseView::Init(RobotView& robot) {
    homePod = &foundation::PodProvider::Instance().Get<HomePod>();
    personalizePod = &foundation::PodProvider::Instance().Get<PersonalizePod>();
    robotView = &robot;
    // Runs after the pods and the robot are set and before the first state can arrive, so
    // overrides may use all three.
    OnInit();
    personalizePod->personalizeState.AsObservable()
        .Subscribe([this](PersonalizeState value) {
            if (value == state) {
                OnActive();
            } else if (shown) {
                // Reached only by the prompt that was showing, so the hidden ones do not wipe a
                // bubble they did not fill.
                if (TextBubblePod* bubble = robotView->textBubblePod) {
                    bubble->SetTextBubblePanelState(TextBubblePanelState::Close);
                    bubble->SetText("");
                }
                OnDeactive();
            }
            Show(value == state);
        })
        .AddTo(*this);
}

void PersonalizeBaseView::Show(bool show) {
    shown = show;
    GetSceneObject().SetActive(show);
}

} // namespace home
