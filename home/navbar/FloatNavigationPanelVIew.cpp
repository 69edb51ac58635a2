/*
 * Shows the mood button while the home state is Home and turns a press into a logged event, a jump
 * to the mood node and the diary tutorial, in that order.
 */
#include "home/navbar/FloatNavigationPanelVIew.h"

#include "foundation/navigation/HomeGraphStateController.h"
#include "foundation/providers/PodProvider.h"
#include "home/navbar/BottomNavigationPanelView.h"
#include "home/state/HomePod.h"
#include "home/tutorial/TutorialsManager.h"
#include "platform/ui/Button.h"

namespace home {

void FloatNavigationPanelVIew::Init() {
    // Without a button nothing is subscribed, so the object's visibility is left as it was.
    if (!moodButton) return;
    // Only on the home screen: over a section it would cover the section's own buttons.
    foundation::PodProvider::Instance()
        .Get<HomePod>()
        .homeState.AsObservable()
        .Subscribe([this](HomeState state) { GetSceneObject().SetActive(state == HomeState::Home); })
        .AddTo(*this);
    moodButton->AddListener([] {
        BottomNavigationPanelView::SentAnalyticEvent("mood");
        foundation::HomeGraphStateController::Instance().GotoNodeByName(MOOD_NODE);
        if (TutorialsManager* manager = TutorialsManager::Instance()) manager->ShowTutorials(DIARY_TUTORIAL, false);
    });
}

} // namespace home
