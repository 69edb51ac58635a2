/*
 * Presents two choices in the robot's bubble and carries out the one taken. Both choices log the
 * tap, close the bubble, clear the suggestion, stamp the e-mail time and start the advice
 * cool-down. The advice choice then moves to Stats, waits one step, loads the categories and walks
 * down to a fixed article; the SOS choice reads the user record and goes to the topic directly or
 * through the personal-data form. The two loads are methods apart from the click handlers, so a
 * retry after an error repeats the load without logging or stamping again.
 */
#include "home/prompts/BotAskGoToSOSAndAdviceView.h"

#include "accounts/record/UserPod.h"
#include "diary/badmood/DiaryEmailPod.h"
#include "foundation/analytics/AnalyticManager.h"
#include "foundation/errors/ErrorFactory.h"
#include "foundation/navigation/HomeGraphStateController.h"
#include "foundation/overlay/APILoading.h"
#include "foundation/providers/PodProvider.h"
#include "help/advice/AdvicePanelPod.h"
#include "help/advice/AdviceSectionBuilder.h"
#include "help/datagate/FillDataPanelView.h"
#include "help/sos/SOSNodes.h"
#include "help/sos/SOSPanelView.h"
#include "home/bubble/ButtonTextBubblePod.h"
#include "home/personalize/PersonalizePod.h"
#include "home/robot/RobotView.h"
#include "home/state/HomePod.h"
#include "platform/runtime/Handle.h"
#include "platform/runtime/Log.h"
#include "platform/rx/Factories.h"
#include "platform/rx/FrameStreams.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace home {

namespace rx = platform::rx;
using foundation::APILoading;
using help::AdviceSectionBuilder;
using Articles = std::optional<std::vector<help::AdviceBean>>;

namespace {

void Goto(const std::string& node) { foundation::HomeGraphStateController::Instance().GotoNodeByName(node); }

} // namespace

void BotAskGoToSOSAndAdviceView::OnInit() {
    foundation::PodProvider& pods = foundation::PodProvider::Instance();
    diaryEmailPod = &pods.Get<diary::DiaryEmailPod>();
    advicePanelPod = &pods.Get<help::AdvicePanelPod>();
    userPod = &pods.Get<accounts::UserPod>();
    buttonTextBubblePod = &pods.Get<ButtonTextBubblePod>();
    for (const rx::SerialDisposable& pending : {adviceStep, adviceLoad, userRead}) {
        pending.AsDisposable().AddTo(*this);
    }
}

// The texts and actions are set at each activation because they live in the bubble's pod and not
// in this view. Left must stay paired with advice and right with SOS, as the texts promise.
void BotAskGoToSOSAndAdviceView::OnActive() {
    robotView->PlayAnimation(RobotAnimationType::Hello, true);
    buttonTextBubblePod->SetCurrentButtonTextBubbleState(ButtonTextBubblePanelState::Open);
    buttonTextBubblePod->SetCurrentLeftTextChoice(LEFT_CHOICE_TEXT);
    buttonTextBubblePod->SetCurrentRightTextChoice(RIGHT_CHOICE_TEXT);
    buttonTextBubblePod->SetCurrentLeftChoiceAction([this] { OnClickAdvice(); });
    buttonTextBubblePod->SetCurrentRightChoiceAction([this] { OnClickSOS(); });
}

// The texts and actions stay in the pod; the next activation overwrites them.
void BotAskGoToSOSAndAdviceView::OnDeactive() {
    buttonTextBubblePod->SetCurrentButtonTextBubbleState(ButtonTextBubblePanelState::Close);
}

// Reports the fixed name "SOSAndAdvice", so the event does not depend on the pod's current state,
// nor does it tell which of the two choices was taken.
void BotAskGoToSOSAndAdviceView::LogInteraction() {
    foundation::AnalyticManager::Instance().LogEvent("interact_bot", "type",
                                                     std::string(PERSONALIZE_STATE_NAMES.Of(PersonalizeState::SOSAndAdvice)));
}

void BotAskGoToSOSAndAdviceView::OnClickAdvice() {
    LogInteraction();
    buttonTextBubblePod->SetCurrentButtonTextBubbleState(ButtonTextBubblePanelState::Close);
    diaryEmailPod->SaveEmailTimeStamp();
    personalizePod->ChangeState(PersonalizeState::None);
    robotView->PlayAnimation(RobotAnimationType::Idle1, true);
    // Taking this prompt counts as taking Advice, so the plain advice suggestion has to wait out
    // its cool-down too. Choose does not test that flag for this prompt itself; it asks the e-mail
    // pod instead.
    personalizePod->OnActiveAdvice();
    homePod->ChangeState(HomeState::Stats);
    Goto("Home/Stats/Show");
    // The second move waits STEP_SECONDS, 0.1 s, after the move to the Stats node. A second tap
    // within that time replaces the waiting timer, so the advice is opened once.
    adviceStep.Set(rx::Timer(std::chrono::duration<double>(STEP_SECONDS)).Subscribe([this](rx::Unit) {
        Goto(AdviceSectionBuilder::ENTER_FROM_STATS_NODE);
        OpenAdvice();
    }));
}

// Both the first attempt and the retry enter here. The stream's steps capture the pod and not this
// view; the view is reached through a handle, and only for the retry.
void BotAskGoToSOSAndAdviceView::OpenAdvice() {
    APILoading::Instance().ShowAPILoading(true);
    help::AdvicePanelPod* pod = advicePanelPod;
    platform::runtime::Handle<BotAskGoToSOSAndAdviceView> self(this);
    adviceLoad.Set(
        pod->GetAdviceCategoryCellList()
            .SelectMany([pod](const std::vector<help::AdviceCategoryBean>& categories) {
                auto found = std::find_if(categories.begin(), categories.end(),
                                          [](const help::AdviceCategoryBean& c) { return c.id == ADVICE_CATEGORY_ID; });
                // A missing category travels on as an empty optional, not as an error, so it ends
                // in the log line below and no retry is offered.
                if (found == categories.end()) {
                    return rx::Return(Articles());
                }
                // An existing category with no articles still gives a filled optional holding an
                // empty list, which keeps it apart from the missing category; its list node is
                // opened.
                return pod->SetCurrentSelectAdviceCategory(*found).Select(
                    [](const std::vector<help::AdviceBean>& list) { return Articles(list); });
            })
            .Subscribe(
                [pod](const Articles& articles) {
                    // Each outcome hides the loading overlay first, since both early returns below
                    // would otherwise leave it up.
                    APILoading::Instance().HideAPILoading(true);
                    if (!articles) {
                        // The categories are on the screen already; better than an empty one.
                        platform::runtime::Log::Warning("Suggestions: no advice category has the id " +
                                                        std::to_string(ADVICE_CATEGORY_ID) + "; the categories stay");
                        return;
                    }
                    // The list is opened before the article is looked for, so when the article is
                    // missing the user is already on the list.
                    Goto(AdviceSectionBuilder::LIST_NODE);
                    // Selecting reports no result here, so the selection is read back to learn
                    // whether the article was found.
                    pod->SetCurrentSelectAdvice(ADVICE_ID);
                    if (!pod->GetCurrentSelectAdvice()) {
                        platform::runtime::Log::Warning("Suggestions: the advice category " + std::to_string(ADVICE_CATEGORY_ID) +
                                                        " has no article with the id " + std::to_string(ADVICE_ID) +
                                                        "; its list stays");
                        return;
                    }
                    Goto(AdviceSectionBuilder::READER_NODE);
                },
                [self](std::exception_ptr error) {
                    APILoading::Instance().HideAPILoading(true);
                    foundation::ErrorFactory::Instance().CheckErrorString(error, [self] {
                        // The retry may be asked for after this view is gone; the handle then
                        // tests false and nothing happens.
                        if (self) {
                            self->OpenAdvice();
                        }
                    });
                }));
}

// Unlike the advice choice, this leaves the home state as it is and reaches SOS through node moves
// alone.
void BotAskGoToSOSAndAdviceView::OnClickSOS() {
    LogInteraction();
    buttonTextBubblePod->SetCurrentButtonTextBubbleState(ButtonTextBubblePanelState::Close);
    personalizePod->ChangeState(PersonalizeState::None);
    robotView->PlayAnimation(RobotAnimationType::Idle1, true);
    personalizePod->OnActiveAdvice();
    diaryEmailPod->SaveEmailTimeStamp();
    ReadUserAndOpenSOS();
}

void BotAskGoToSOSAndAdviceView::ReadUserAndOpenSOS() {
    APILoading::Instance().ShowAPILoading(true);
    accounts::UserPod* user = userPod;
    platform::runtime::Handle<BotAskGoToSOSAndAdviceView> self(this);
    userRead.Set(user->GetUserData(false).Subscribe(
        [user](const std::shared_ptr<accounts::UserBean>&) {
            APILoading::Instance().HideAPILoading(true);
            // A complete record goes straight to the topic; otherwise the form comes first and its
            // submission leads on to the same topic.
            if (user->CheckIsDataAlreadyFilled()) {
                OpenSOSTopic();
                return;
            }
            help::FillDataPanelView& form = help::FillDataPanelView::Instance();
            form.SetHeader("SOS");
            Goto(help::SOSNodes::OPEN_FILL_DATA);
            form.SetDoAfterSubmitFormAction([] {
                // The form is a shared instance, so the action removes itself first; left in
                // place, a later submission made for another purpose would also end up in SOS.
                help::FillDataPanelView::Instance().ResetDoAfterSubmitFormAction();
                Goto(help::SOSNodes::FILL_DATA_CLOSE);
                OpenSOSTopic();
            });
        },
        [self](std::exception_ptr error) {
            APILoading::Instance().HideAPILoading(true);
            foundation::ErrorFactory::Instance().CheckErrorString(error, [self] {
                if (self) {
                    self->ReadUserAndOpenSOS();
                }
            });
        }));
}

// Static, so the form's submit action can call it without holding this view. The section is opened
// before its panel is asked for the topic.
void BotAskGoToSOSAndAdviceView::OpenSOSTopic() {
    Goto(help::SOSNodes::OPEN);
    // Waits for the topics when the section has only just started loading them; a missing topic
    // leaves the topics on the screen, with a log line.
    help::SOSPanelView::Instance().OpenSelectTopicAndOpenSubmitLaterPanelByID(SOS_TOPIC_ID);
}

} // namespace home
