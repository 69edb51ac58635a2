/*
 * Fills one list entry and wires its tap to the live TutorialsManager.
 */
#include "home/tutorial/AllTutorialCellView.h"

#include "home/tutorial/TutorialsManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace home {

void AllTutorialCellView::Init(int tutorialNumber, const TutorialsData& data, platform::runtime::Color cellBackground) {
    tutorialsData = data;
    if (Title) Title->SetText(data.title);
    if (bgCell_image) bgCell_image->SetColor(cellBackground);
    if (situationsButton) {
        // Cleared first, so that a repeated Init does not leave one tap showing two tutorials.
        situationsButton->RemoveAllListeners();
        situationsButton->AddListener([tutorialNumber] {
            // The manager is looked up at the tap, not at Init; without one the tap does nothing.
            if (TutorialsManager* manager = TutorialsManager::Instance()) manager->ShowTutorials(tutorialNumber, true);
        });
    }
}

} // namespace home
