/*
 * Fills a topic cell and reacts to its tap. Init stores the topic, fixes the type and shows the
 * mark that fits it; OnClick later reads that type to choose the next screen.
 */
#include "help/sostopics/SOSSelectTopicCellView.h"

#include "foundation/navigation/HomeGraphStateController.h"
#include "foundation/providers/PodProvider.h"
#include "help/sos/SOSNodes.h"
#include "help/sos/SOSPanelPod.h"
#include "platform/runtime/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace help {

void SOSSelectTopicCellView::Init(int id, const std::string& header, const std::string& title, int state) {
    Pod = SOSSelectTopicCellPod{id, header, title};
    sosPanelPod = &foundation::PodProvider::Instance().Get<SOSPanelPod>();
    if (button) {
        // Each Init adds a listener, so it runs once per cell; a second run would handle a tap
        // twice.
        button->AddListener([this] { OnClick(); });
    }
    SetHeader(header);
    if (state == 0) {
        type = SOSSelectTopicCellType::EmergencyCall;
    } else if (state == 1) {
        type = SOSSelectTopicCellType::SelectMethod;
    }
    const bool emergency = type == SOSSelectTopicCellType::EmergencyCall;
    if (emergencyMark) {
        emergencyMark->SetActive(emergency);
    }
    if (methodMark) {
        methodMark->SetActive(!emergency);
    }
}

void SOSSelectTopicCellView::SetHeader(const std::string& header) {
    if (Header) {
        Header->SetText(header);
    }
}

void SOSSelectTopicCellView::OnClick() {
    // The choice is set before the move, so the next screen finds this topic already chosen.
    sosPanelPod->SetCurrentSelectCell(this);
    foundation::HomeGraphStateController::Instance().GotoNodeByName(
        type == SOSSelectTopicCellType::EmergencyCall ? SOSNodes::EMERGENCY_CALL : SOSNodes::SELECT_METHOD);
}

} // namespace help
