#pragma once

#include "foundation/providers/SceneSingleton.h"
#include "platform/runtime/Handle.h"

#include <optional>

namespace help {

class CallPanelView;
class SOSContactPanelView;
class SOSPanelPod;
class SOSSelectTopicView;
class SOSSubmitContactLaterPanelView;
class SOSSuccessSubmitContactLaterPanelView;

// The root of the home scene's SOS section. When first enabled it starts from the closed
// section, initialises the call, contact-me-later, messenger and success panels, then loads the
// topics for the topic screen; the topic screen shows the hotlines when they cannot be had.
class SOSPanelView : public foundation::SceneSingleton<SOSPanelView> {
public:
    void Init();
    // Opens the contact-me-later form for topic id, whatever the topic's type; asked before the
    // topics have loaded, it opens once they have. When no topic has that id the topics stay.
    void OpenSelectTopicAndOpenSubmitLaterPanelByID(int id);

    SOSPanelPod* Pod = nullptr;
    // Scene settings.
    platform::runtime::Handle<CallPanelView> callPanelView;
    platform::runtime::Handle<SOSSelectTopicView> sosSelectTopicView;
    platform::runtime::Handle<SOSSubmitContactLaterPanelView> sosSubmitContaceLaterPanelView;
    platform::runtime::Handle<SOSContactPanelView> sosContactPanelView;
    platform::runtime::Handle<SOSSuccessSubmitContactLaterPanelView> sosSuccessSubmitContactLaterPanelView;

protected:
    void OnEnable() override;

private:
    void LoadTopics();

    bool initialised = false;
    bool topicsLoaded = false;
    std::optional<int> pendingTopicID;
};

} // namespace help
