/*
 * Starts the SOS section and carries out requests to open the contact form for a topic. The first
 * enabling closes the state, initialises the panels and loads the topics into the topic view. A
 * request made before the load ends waits in pendingTopicID and is run by the load's success
 * handler; a failed or empty load drops it and offers a retry.
 */
#include "help/sos/SOSPanelView.h"

#include "foundation/errors/BackendErrorExtension.h"
#include "foundation/navigation/HomeGraphStateController.h"
#include "foundation/providers/PodProvider.h"
#include "help/call/CallPanelView.h"
#include "help/contactform/SOSSubmitContactLaterPanelView.h"
#include "help/contactform/SOSSuccessSubmitContactLaterPanelView.h"
#include "help/messenger/SOSContactPanelView.h"
#include "help/sos/SOSNodes.h"
#include "help/sos/SOSPanelPod.h"
#include "help/sostopics/SOSSelectTopicCellView.h"
#include "help/sostopics/SOSSelectTopicView.h"
#include "platform/runtime/Log.h"

#include <string>
#include <utility>

namespace help {

// Runs at each enabling; the flag limits Init to the first, so later ones neither reset the state
// nor load again.
void SOSPanelView::OnEnable() {
    if (!initialised) {
        initialised = true;
        Init();
    }
}

void SOSPanelView::Init() {
    Pod = &foundation::PodProvider::Instance().Get<SOSPanelPod>();
    // The pod outlives the scene: a state left from an earlier home scene (a countdown's, say)
    // must not start anything in this one.
    Pod->SetCurrentSOSPanelState(SOSPanelState::Close);
    if (callPanelView) {
        callPanelView->Init();
    }
    if (sosSubmitContaceLaterPanelView) {
        sosSubmitContaceLaterPanelView->Init();
    }
    if (sosContactPanelView) {
        sosContactPanelView->Init();
    }
    if (sosSuccessSubmitContactLaterPanelView) {
        sosSuccessSubmitContactLaterPanelView->Init();
    }
    // Comes last because a waiting id opens the contact form once the topics arrive, and its panel
    // has to be initialised by then.
    LoadTopics();
}

void SOSPanelView::LoadTopics() {
    // The topic view keeps the retry callback, which may be called after this view is gone, so it
    // holds a handle and checks it instead of using a bare this.
    platform::runtime::Handle<SOSPanelView> self(this);
    auto unavailable = [self] {
        if (self && self->sosSelectTopicView) {
            self->sosSelectTopicView->ShowUnavailable([self] {
                if (self) {
                    self->LoadTopics();
                }
            });
        }
    };
    Pod->GetTopic()
        .Subscribe(
            [this, unavailable](const SelectTopicDataList& list) {
                if (list.selectTopicDataList.empty()) {
                    platform::runtime::Log::Error("SOS: the topic list holds no topic");
                    pendingTopicID.reset();
                    unavailable();
                    return;
                }
                if (sosSelectTopicView) {
                    sosSelectTopicView->Init(list);
                }
                // Set before the waiting id is handled, or the call below would only store the id
                // again.
                topicsLoaded = true;
                if (std::optional<int> pending = std::exchange(pendingTopicID, std::nullopt)) {
                    OpenSelectTopicAndOpenSubmitLaterPanelByID(*pending);
                }
            },
            [this, unavailable](std::exception_ptr error) {
                pendingTopicID.reset();
                platform::runtime::Log::Error("SOS: the topic list could not be loaded: " +
                                              foundation::BackendErrorExtension::MessageOf(error));
                unavailable();
            })
        .AddTo(*this);
}

// Only one request can wait: asking for 3 and then 5 before the load ends opens 5.
void SOSPanelView::OpenSelectTopicAndOpenSubmitLaterPanelByID(int id) {
    if (!topicsLoaded) {
        pendingTopicID = id;
        return;
    }
    SOSSelectTopicCellView* cell = sosSelectTopicView ? sosSelectTopicView->GetSosSelectTopicCellView(id) : nullptr;
    if (!cell || !Pod) {
        platform::runtime::Log::Warning("SOS: no topic has the id " + std::to_string(id) + "; the topics stay");
        return;
    }
    Pod->SetCurrentSelectCell(cell);
    auto& hub = foundation::HomeGraphStateController::Instance();
    hub.GotoNodeByName(SOSNodes::SELECT_METHOD);
    // The state is set ahead of the node. Should the "SOS" rule then set SubmitStory from the
    // node's word, that is no change and subscribers are not called twice.
    Pod->SetCurrentSOSPanelState(SOSPanelState::SubmitStory);
    hub.GotoNodeByName(SOSNodes::SUBMIT_STORY);
}

} // namespace help
