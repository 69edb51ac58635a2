/*
 * Ties the messenger section to the topic chosen elsewhere in the SOS pop-up. Init subscribes to
 * the selected cell, so the header follows the choice, and each button makes its linkout call
 * before logging the topic with its own help type.
 */
#include "help/messenger/SOSContactPanelView.h"

#include "foundation/providers/PodProvider.h"
#include "help/sos/SOSPanelPod.h"
#include "help/sosrecord/SOSAnalytics.h"
#include "help/sostopics/SOSSelectTopicCellView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace help {

using platform::runtime::Handle;

// Both pods are set first because the listeners and SentAnalyticEvent use them unchecked.
void SOSContactPanelView::Init() {
    Pod = std::make_unique<SOSContactPanelPod>();
    sosPanelPod = &foundation::PodProvider::Instance().Get<SOSPanelPod>();
    sosPanelPod->CurrentSelectCell.AsObservable()
        .Subscribe([this](const Handle<SOSSelectTopicCellView>& cell) {
            // With no cell selected the header keeps its last text.
            if (cell && header) {
                header->SetText(cell->Pod.HeaderText);
            }
        })
        .AddTo(*this);
    if (FacebookBlueLinkoutButton) {
        FacebookBlueLinkoutButton->AddListener([this] {
            Pod->CallFacebookLinkout1();
            SentAnalyticEvent(SOSType::Psychologist);
        });
    }
    if (FacebookOrangeLinkoutButton) {
        FacebookOrangeLinkoutButton->AddListener([this] {
            Pod->CallFacebookLinkOut2();
            SentAnalyticEvent(SOSType::LoveCare);
        });
    }
}

void SOSContactPanelView::SentAnalyticEvent(SOSType type) {
    SOSAnalytics::SentAnalyticEvent(sosPanelPod->ChosenTopic().HeaderText, type);
}

} // namespace help
