#include "home/navbar/FloatNavigationPanelVIew.h"

#include "foundation/navigation/HomeGraphStateController.h"
#include "home/navbar/BottomNavigationPanelView.h"
#include "home/tutorial/TutorialsManager.h"
#include "platform/ui/Button.h"

namespace home {

void FloatNavigationPanelVIew::Init() {
    if (!moodButton) return;
    moodButton->AddListener([] {
        BottomNavigationPanelView::SentAnalyticEvent("mood");
        foundation::HomeGraphStateController::Instance().GotoNodeByName(MOOD_NODE);
        if (TutorialsManager* manager = TutorialsManager::Instance()) manager->ShowTutorials(DIARY_TUTORIAL, false);
    });
}

} // namespace home
