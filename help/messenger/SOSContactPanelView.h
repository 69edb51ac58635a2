#pragma once

#include "help/call/SOSContactPanelPod.h"
#include "help/sosrecord/SOSType.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Handle.h"

#include <memory>

namespace platform::ui {
class Button;
class Text;
}

namespace help {

class SOSPanelPod;

// The messenger contacts of the choice of a help method: the mental-health hotline's page (the
// blue button) and a counselling service's (the orange one). Each tap opens the page, records
// the request and logs "sos"; the header shows the chosen topic.
class SOSContactPanelView : public platform::runtime::Component {
public:
    // Called by the section's root when it is initialised.
    void Init();
    void SentAnalyticEvent(SOSType type);

    // Scene settings.
    platform::runtime::Handle<platform::ui::Text> header;
    platform::runtime::Handle<platform::ui::Button> FacebookBlueLinkoutButton;
    platform::runtime::Handle<platform::ui::Button> FacebookOrangeLinkoutButton;

    SOSPanelPod* sosPanelPod = nullptr;
    std::unique_ptr<SOSContactPanelPod> Pod;
};

} // namespace help
