/*
 * Sends a press of the advice button to ADVICE_NODE in the home graph; without a button, Init does
 * nothing.
 */
#include "diary/stats/StatsButtomNavigatorView.h"

#include "foundation/navigation/HomeGraphStateController.h"
#include "platform/ui/Button.h"

namespace diary {

void StatsButtomNavigatorView::Init() {
    if (AdviceButton) {
        AdviceButton->AddListener([] { foundation::HomeGraphStateController::Instance().GotoNodeByName(ADVICE_NODE); });
    }
}

} // namespace diary
