/*
 * Shows or hides the no-data overlay by reacting to its own pod and to the section's panel state.
 * A state and date written to the pod reach ShowOverlay or HideOverlay through the subscriptions
 * made in Init. Entering the section sets the text and requests the user's gender, and closing it
 * closes the overlay. Init must run before the pod is written to, or nothing reacts.
 */
#include "diary/stats/StatsNoDataView.h"

#include "accounts/record/UserPod.h"
#include "diary/stats/StatsPanelPod.h"
#include "foundation/dates/DeviceClock.h"
#include "foundation/localisation/LocalizeManager.h"
#include "foundation/navigation/HomeGraphStateController.h"
#include "foundation/providers/PodProvider.h"
#include "foundation/robot/RobotFigureBuilder.h"
#include "platform/runtime/SceneObject.h"
#include "platform/skeleton/SkeletonFigure.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace diary {

void StatsNoDataView::Init() {
    statsPanelPod = &foundation::PodProvider::Instance().Get<StatsPanelPod>();
    if (diaryMoodButton) {
        diaryMoodButton->AddListener([] { foundation::HomeGraphStateController::Instance().GotoNodeByName(MOOD_NODE); });
    }
    // SetCurrentStatsNoDataState writes the state before the date, so an overlay opened or kept
    // open for another period is drawn again here with the right date. The two checks stop the
    // date written on closing from showing it.
    pod->CurrentDateTime.AsObservable()
        .Subscribe([this](foundation::DateTime) {
            if (statsPanelPod->CurrentStatePanelState.Value() != StatsPanelState::Close &&
                pod->CurrentStatsNoDataState.Value() == StatsNoDataState::Open) {
                ShowOverlay();
            }
        })
        .AddTo(*this);
    pod->CurrentStatsNoDataState.AsObservable()
        .Subscribe([this](StatsNoDataState state) {
            if (state == StatsNoDataState::Open) {
                ShowOverlay();
            } else {
                HideOverlay();
            }
        })
        .AddTo(*this);
    // Only the flag changes here; the figures follow at the next ShowOverlay.
    pod->CurrentBotGender.Subscribe([this](foundation::BotGender gender) { isBotMale = gender == foundation::BotGender::Male; })
        .AddTo(*this);
    statsPanelPod->CurrentStatePanelState.AsObservable()
        .Subscribe([this](StatsPanelState state) {
            if (state == StatsPanelState::Close) {
                pod->SetCurrentStatsNoDataState(StatsNoDataState::Close, foundation::DeviceClock::Now());
            } else if (state == StatsPanelState::Enter) {
                if (statsNoDataText) {
                    statsNoDataText->SetText(foundation::LocalizeManager::GetLocalize("stats_no_data_text"));
                }
                // The answer can arrive after the view is gone, so the callback tests a handle
                // instead of using this.
                platform::runtime::Handle<StatsNoDataView> self(this);
                foundation::PodProvider::Instance()
                    .Get<accounts::UserPod>()
                    .GetUserData(false)
                    .Subscribe(
                        [self](const std::shared_ptr<accounts::UserBean>& user) {
                            if (self && user) {
                                // A gender other than Female counts as Male, which is also the
                                // flag's starting value.
                                self->pod->SetCurrentBotGender(user->botGender == foundation::BotGender::Female
                                                                   ? foundation::BotGender::Female
                                                                   : foundation::BotGender::Male);
                            }
                        },
                        // The figure keeps the gender it had.
                        [](std::exception_ptr) {})
                    .AddTo(*this);
            }
        })
        .AddTo(*this);
}

// Both the container and the button must be switched on, because ShowOverlay shows the overlay
// without the button for a period that isn't the current one.
bool StatsNoDataView::IsShowingAddMood() const {
    return container && container->ActiveSelf() && diaryMoodButton && diaryMoodButton->GetSceneObject().ActiveSelf();
}

void StatsNoDataView::ShowOverlay() {
    if (container) container->SetActive(true);
    if (boyFigure) boyFigure->SetActive(isBotMale);
    if (girlFigure) girlFigure->SetActive(!isBotMale);
    currentFigure = isBotMale ? boyFigure : girlFigure;
    // Refreshes todayDateTime, which IsCurrent compares with; without it, an overlay shown again
    // after midnight would still take yesterday for today.
    pod->GetToday();
    const bool current = pod->IsCurrent(CheckState);
    if (diaryMoodButton) diaryMoodButton->GetSceneObject().SetActive(current);
    if (currentFigure) {
        if (auto* figure = foundation::RobotFigureBuilder::FigureOf(*currentFigure)) {
            figure->SetAnimation(0, current ? "Suggest" : "Idle1", true);
        }
    }
}

void StatsNoDataView::HideOverlay() {
    if (container) container->SetActive(false);
    if (boyFigure) boyFigure->SetActive(false);
    if (girlFigure) girlFigure->SetActive(false);
    // The button has its own active flag, which IsShowingAddMood reads, so it is cleared as well
    // as the container's.
    if (diaryMoodButton) diaryMoodButton->GetSceneObject().SetActive(false);
}

} // namespace diary
