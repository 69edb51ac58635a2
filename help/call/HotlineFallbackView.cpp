/*
 * Shows and hides the hotline card and turns a tap on a hotline into a call, a stored record and
 * an analytics event. Show keeps the retry action and Hide drops it, so an action lasts for one
 * showing of the card.
 */
#include "help/call/HotlineFallbackView.h"

#include "help/call/ContactManager.h"
#include "help/call/SOSContactRecord.h"
#include "help/sosrecord/SOSAnalytics.h"
#include "platform/runtime/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace help {

void HotlineFallbackView::Show(const std::string& message, std::function<void()> retry) {
    if (!wired) {
        wired = true;
        if (abuseHelpButton) {
            abuseHelpButton->AddListener([this] { Call(true); });
        }
        if (mentalHealthButton) {
            mentalHealthButton->AddListener([this] { Call(false); });
        }
        if (retryButton) {
            // The action is copied first because Hide clears retryAction. It runs last so that it
            // may call Show again, as a resubmission that fails does, without this Hide putting
            // the new card away.
            retryButton->AddListener([this] {
                auto action = retryAction;
                Hide();
                if (action) {
                    action();
                }
            });
        }
        if (closeButton) {
            closeButton->AddListener([this] { Hide(); });
        }
    }
    retryAction = std::move(retry);
    if (messageText) {
        messageText->SetText(message);
    }
    if (retryButton) {
        retryButton->GetSceneObject().SetActive(static_cast<bool>(retryAction));
    }
    GetSceneObject().SetActive(true);
}

void HotlineFallbackView::Hide() {
    retryAction = {};
    GetSceneObject().SetActive(false);
}

bool HotlineFallbackView::IsShown() const { return GetSceneObject().ActiveSelf(); }

// The call goes out before the record is started, so storing never delays the dialling.
void HotlineFallbackView::Call(bool abuseHelp) {
    if (abuseHelp) {
        ContactManager::CallAbuseHelp();
    } else {
        ContactManager::CallMentalHealth();
    }
    const std::string type(SOS_TYPE_NAMES.Of(SOSType::EmergencyCall));
    SOSContactRecord::Send(SOSSelectTopicCellPod{}, type);
    SOSAnalytics::SentAnalyticEvent("", SOSType::EmergencyCall);
}

} // namespace help
