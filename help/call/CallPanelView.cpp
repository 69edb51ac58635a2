/*
 * Connects the call panel's widgets to the section's state and chosen topic in SOSPanelPod, and to
 * a CallPanelPod of its own that counts and dials. Init has to run first, as it creates the pods a
 * countdown needs. A state change or the call button leads to StartCountDown, whose completion
 * handler logs, dials and schedules the step after the call. StopCountDown ends the timer, its
 * watchers and that delayed step together, so each way of leaving goes through it.
 */
#include "help/call/CallPanelView.h"

#include "foundation/navigation/HomeGraphStateController.h"
#include "foundation/providers/PodProvider.h"
#include "help/call/ContactManager.h"
#include "help/sos/SOSNodes.h"
#include "help/sos/SOSPanelPod.h"
#include "help/sos/SOSText.h"
#include "help/sosrecord/SOSAnalytics.h"
#include "help/sostopics/SOSSelectTopicCellView.h"
#include "platform/runtime/SceneObject.h"
#include "platform/rx/FrameStreams.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

#include <chrono>
#include <string>

namespace help {

using platform::runtime::Handle;

void CallPanelView::Init() {
    sosPanelPod = &foundation::PodProvider::Instance().Get<SOSPanelPod>();
    callPanelPod = std::make_unique<CallPanelPod>();
    contactPod = std::make_unique<SOSContactPanelPod>();
    sosPanelPod->CurrentSOSPanelState.AsObservable().Subscribe([this](SOSPanelState state) { OnState(state); }).AddTo(*this);
    if (cancelSelectMethodButton) {
        // The graph takes the button back to the choice of method.
        cancelSelectMethodButton->AddListener([this] { StopCountDown(); });
    }
    if (cancelEmergencyButton) {
        // This cancel restores the card itself, whereas the other one leaves that to the state
        // change, which reaches OnState.
        cancelEmergencyButton->AddListener([this] {
            SetActiveCallCountDown(false);
            StopCountDown();
        });
    }
    if (callButton) {
        callButton->AddListener([this] {
            SetActiveCallCountDown(true);
            StartCallBruisedCountDown();
        });
    }
    if (chatButton) {
        chatButton->AddListener([this] {
            contactPod->CallFacebookLinkOut2();
            SentAnalyticEvent(SOSType::LoveCare);
        });
    }
    sosPanelPod->CurrentSelectCell.AsObservable()
        .Subscribe([this](const Handle<SOSSelectTopicCellView>& cell) {
            // With no cell chosen the texts of the last topic stay.
            if (!cell) {
                return;
            }
            if (header) {
                header->SetText(cell->Pod.HeaderText);
            }
            if (subtitle) {
                subtitle->SetText(cell->Pod.SubtitleText);
            }
        })
        .AddTo(*this);
}

void CallPanelView::OnState(SOSPanelState state) {
    switch (state) {
    case SOSPanelState::SelectMethodCall:
        SetActiveCallCountDown(true);
        StartCallMentalHealthCountDown();
        break;
    case SOSPanelState::EmergencyCall:
        // Entering this state only shows the card; the countdown waits for the call button.
        StopCountDown();
        SetActiveCallCountDown(false);
        break;
    default:
        // Left the call: whatever was counting or waiting never dials.
        StopCountDown();
        SetActiveCallCountDown(false);
        break;
    }
}

// True shows the calling part and hides the card and the back button, leaving a cancel button as
// the way back. The close button is not touched.
void CallPanelView::SetActiveCallCountDown(bool status) {
    if (beforeCallObject) {
        beforeCallObject->SetActive(!status);
    }
    if (backButton) {
        backButton->GetSceneObject().SetActive(!status);
    }
    if (callingObject) {
        callingObject->SetActive(status);
    }
}

void CallPanelView::StartCallBruisedCountDown() { StartCountDown(true); }

void CallPanelView::StartCallMentalHealthCountDown() { StartCountDown(false); }

void CallPanelView::StartCountDown(bool emergency) {
    // Also drops the delayed step of an earlier call, which would otherwise hide the new countdown
    // up to 200 ms after it began.
    StopCountDown();
    // Both cancel buttons lie in the same place and behave differently, so exactly one may be
    // active.
    if (cancelEmergencyButton) {
        cancelEmergencyButton->GetSceneObject().SetActive(emergency);
    }
    if (cancelSelectMethodButton) {
        cancelSelectMethodButton->GetSceneObject().SetActive(!emergency);
    }
    if (callingText) {
        callingText->SetText(emergency ? SOSText::With("sos_calling_abuse_help", "{number}", ContactManager::AbuseHelpPhone())
                                       : SOSText::With("sos_calling_mental_health", "{number}",
                                                       ContactManager::MentalHealthPhone()));
    }
    auto countdown = callPanelPod->CountDownTime(COUNTDOWN_START, COUNTDOWN_END);
    countdown->CurrentTime.AsObservable()
        .Subscribe([this](int value) {
            if (CountDownText) {
                CountDownText->SetText(std::to_string(value));
            }
        })
        .AddTo(countdownWatch);
    countdown->OnComplete.AsObservable()
        .Subscribe([this, emergency](platform::rx::Unit) {
            // The flag selects the line to dial, not the event: both lines are logged as
            // EmergencyCall.
            SentAnalyticEvent(SOSType::EmergencyCall);
            if (emergency) {
                callPanelPod->CallBruised();
            } else {
                callPanelPod->CallMentalHealth();
            }
            // Kept in afterCall so that StopCountDown can still cancel it during the wait.
            afterCall.Set(platform::rx::Timer(std::chrono::milliseconds(AFTER_CALL_MILLIS)).Subscribe([this, emergency](platform::rx::Unit) {
                // The mental-health call was started by entering its state, so the panel goes back
                // to the choice of method. After an emergency call the section stays and the card
                // returns.
                if (!emergency) {
                    foundation::HomeGraphStateController::Instance().GotoNodeByName(SOSNodes::SELECT_METHOD);
                }
                SetActiveCallCountDown(false);
            }));
        })
        .AddTo(countdownWatch);
}

void CallPanelView::StopCountDown() {
    // The pod does not exist before Init, and OnDestroy may come here without it.
    if (callPanelPod) {
        callPanelPod->StopCountDown();
    }
    // With the watchers gone, no completion can reach the code that dials.
    countdownWatch.Clear();
    afterCall.Set(platform::rx::Disposable());
}

void CallPanelView::SentAnalyticEvent(SOSType sosType) {
    // Without the section's pod the event goes out with an empty topic.
    SOSAnalytics::SentAnalyticEvent(sosPanelPod ? sosPanelPod->ChosenTopic().HeaderText : std::string(), sosType);
}

// The countdown and delayed callbacks use this component, so they have to end before it is gone.
void CallPanelView::OnDestroy() { StopCountDown(); }

} // namespace help
