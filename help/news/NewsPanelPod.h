#pragma once

#include "foundation/providers/PodProviderComponent.h"
#include "help/news/NewsPanelState.h"
#include "help/news/NewsService.h"
#include "platform/rx/Observable.h"
#include "platform/rx/ReactiveProperty.h"

#include <memory>
#include <vector>

namespace help {

// Whether the news pop-up is open, for the run; reads the news itself.
class NewsPanelPod : public foundation::PodProviderComponent {
public:
    NewsPanelPod() : newsService(std::make_unique<NewsService>()) {}
    void Ping() override {}

    // The active news in the store's order, on the main thread.
    platform::rx::Observable<std::vector<NewsBean>> FetchNews() { return newsService->GetNewsList().ObserveOnMainThread(); }
    void SetCurrentNewsPanelState(NewsPanelState state) { CurrentNewsPanelState.SetValue(state); }

    platform::rx::ReactiveProperty<NewsPanelState> CurrentNewsPanelState{NewsPanelState::Close};

private:
    std::unique_ptr<NewsService> newsService;
};

} // namespace help
