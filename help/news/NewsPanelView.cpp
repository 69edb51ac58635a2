/*
 * Runs the news pop-up from one shared state in the pod. The opening calls and the close button
 * only set that state; the subscription made in Init then shows the panel and fetches, or closes
 * it. A fetch leads to BuildPages, which fills the pager and reveals it a frame later, with the
 * loading overlay up all the while. Close cancels whatever is still running, clears the pages and
 * stores the day's choice, which OpenNewsPanel reads at the next start.
 */
#include "help/news/NewsPanelView.h"

#include "foundation/database/PreferencesExtension.h"
#include "foundation/dates/DeviceClock.h"
#include "foundation/errors/ErrorFactory.h"
#include "foundation/overlay/APILoading.h"
#include "foundation/providers/PodProvider.h"
#include "help/news/NewsCellView.h"
#include "help/news/NewsPanelPod.h"
#include "help/news/NewsTimeStamp.h"
#include "platform/prefs/Preferences.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/SceneObject.h"
#include "platform/rx/FrameStreams.h"
#include "platform/ui/Button.h"
#include "platform/ui/PageIndicator.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SwipePager.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UIView.h"

#include <optional>

namespace help {

using platform::runtime::Handle;

void NewsPanelView::Init() {
    newsPanelPod = &foundation::PodProvider::Instance().Get<NewsPanelPod>();
    if (newsCloseButton) {
        NewsPanelPod* pod = newsPanelPod;
        newsCloseButton->AddListener([pod] { pod->SetCurrentNewsPanelState(NewsPanelState::Close); });
    }
    // Until the first Open, a Close value does nothing, so the initial state neither hides the
    // panel nor writes the preferences.
    newsPanelPod->CurrentNewsPanelState.AsObservable()
        .Subscribe([this](NewsPanelState state) {
            if (state == NewsPanelState::Open) {
                isPanelOpenNow = true;
                if (newsPanel) newsPanel->Show();
                Fetch();
            } else if (isPanelOpenNow) {
                Close();
            }
        })
        .AddTo(*this);
}

void NewsPanelView::OpenNewsPanel() {
    // Cleared without notifying, so that closing the pop-up counts as a decline only if the user
    // ticks the box.
    if (showNextDayToggle) showNextDayToggle->SetIsOnWithoutNotify(false);
    platform::prefs::Preferences& preferences = platform::prefs::Preferences::Default();
    // The pop-up stays shut only for a stored 0 with a stamp from today. A 0 stamped yesterday, a
    // 1, or a missing key lets it open.
    if (preferences.HasKey(IS_OPEN_NEWS_IN_THIS_DAY) && preferences.GetInt(IS_OPEN_NEWS_IN_THIS_DAY) != 1 &&
        preferences.HasKey(NEWS_TIME_STAMP)) {
        const std::string text = preferences.GetString(NEWS_TIME_STAMP);
        std::optional<foundation::DateTime> declined = NewsTimeStamp::FromText(text);
        if (!declined) {
            // A stamp that cannot be read declines nothing.
            platform::runtime::Log::Warning("News: the stamp \"" + text + "\" cannot be read; the news opens");
        } else if (NewsTimeStamp::IsSameDay(*declined, foundation::DeviceClock::Now())) {
            // The box shows the earlier decline. If ForceOpenNews opens the pop-up later that day,
            // closing it with the box still ticked renews the decline.
            if (showNextDayToggle) showNextDayToggle->SetIsOnWithoutNotify(true);
            return;
        }
    }
    newsPanelPod->SetCurrentNewsPanelState(NewsPanelState::Open);
}

// Skips the gate and leaves the toggle as it stands.
void NewsPanelView::ForceOpenNews() { newsPanelPod->SetCurrentNewsPanelState(NewsPanelState::Open); }

void NewsPanelView::Fetch() {
    foundation::APILoading::Instance().ShowAPILoading(true);
    // True while this view owes the overlay a hide; Close uses it to settle that when it cancels
    // the read.
    fetching = true;
    SetPagerActive(false);
    Handle<NewsPanelView> self(this);
    // Setting the serial slot disposes the read it held before, so two reads never build pages
    // together.
    fetch.Set(newsPanelPod->FetchNews().Subscribe(
        [self](const std::vector<NewsBean>& list) {
            if (self) self->BuildPages(list);
        },
        [self](std::exception_ptr error) {
            if (self) self->fetching = false;
            foundation::APILoading::Instance().HideAPILoading(true);
            foundation::ErrorFactory::Instance().CheckErrorString(error, [self] {
                if (self && self->isPanelOpenNow) self->Fetch();
            });
        }));
}

void NewsPanelView::BuildPages(const std::vector<NewsBean>& list) {
    // The pod hands over the store's order; the display order is made here. An empty list adds no
    // pages but still goes on to the step that hides the overlay.
    const std::vector<NewsBean> sorted = NewsBean::Sorted(list);
    const bool paged = sorted.size() > 1;
    for (size_t i = 0; i < sorted.size(); ++i) {
        if (contentView && newsCellView) newsCellView.Instantiate(&contentView->GetSceneObject()).Init(sorted[i]);
        if (paged && pagination && toggleTemplate) {
            platform::ui::Toggle& dot = toggleTemplate.Instantiate(pagination.Get());
            // Centres the row of dots on zero: with a spacing of 48, three items give -48, 0 and
            // 48, and two give -24 and 24.
            const float x = (static_cast<float>(i) - static_cast<float>(sorted.size() - 1) / 2) * dotSpacing;
            platform::ui::RectTransform::Of(dot.GetSceneObject()).SetAnchoredPosition({x, 0});
        }
    }
    if (paged && pageIndicator) pageIndicator->SetEnabled(true);
    Handle<NewsPanelView> self(this);
    // The new pages get one frame in place before the pager appears at the first of them. Fetching
    // stays true until then, so a Close within that frame still takes the overlay down.
    settle.Set(platform::rx::NextFrame().Subscribe([self](platform::rx::Unit) {
        if (!self) return;
        self->SetPagerActive(true);
        if (self->pageIndicator) self->pageIndicator->GoToScreen(0);
        self->fetching = false;
        foundation::APILoading::Instance().HideAPILoading(true);
    }));
}

void NewsPanelView::Close() {
    if (newsPanel) newsPanel->Hide();
    if (pageIndicator) pageIndicator->SetEnabled(false);
    // A read still under way would build its pages into the closed pop-up.
    fetch.Set({});
    settle.Set({});
    // The cancelled callbacks can no longer hide the overlay, so it has to be done here or it
    // would stay over the home screen.
    if (fetching) {
        fetching = false;
        foundation::APILoading::Instance().HideAPILoading(true);
    }
    // BuildPages only adds, so pages and dots left here would be joined by a second set at the
    // next opening.
    for (platform::runtime::SceneObject* holder : {contentView ? &contentView->GetSceneObject() : nullptr, pagination.Get()}) {
        if (!holder) continue;
        for (const auto& child : holder->Children()) child->Destroy();
    }
    if (showNextDayToggle && showNextDayToggle->IsOn()) {
        foundation::PreferencesExtension::SetBool(IS_OPEN_NEWS_IN_THIS_DAY, false);
        foundation::PreferencesExtension::SetString(NEWS_TIME_STAMP, NewsTimeStamp::ToText(foundation::DeviceClock::Now()));
    } else {
        // The old stamp may remain, since the gate ignores it while this value is 1.
        foundation::PreferencesExtension::SetBool(IS_OPEN_NEWS_IN_THIS_DAY, true);
    }
    // Written out at once, so the choice survives the app being ended right after closing.
    platform::prefs::Preferences::Default().Save();
}

void NewsPanelView::OnDestroy() {
    fetch.Dispose();
    settle.Dispose();
}

void NewsPanelView::SetPagerActive(bool active) {
    if (swipePager) swipePager->GetSceneObject().SetActive(active);
}

} // namespace help

