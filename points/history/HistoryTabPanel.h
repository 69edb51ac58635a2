#pragma once

#include "foundation/errors/ErrorFactory.h"
#include "foundation/overlay/APILoading.h"
#include "foundation/providers/PodProvider.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Handle.h"
#include "platform/rx/Observable.h"
#include "platform/ui/UIView.h"
#include "points/history/HistoryNoDataView.h"
#include "points/history/HistoryPanelPod.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace points {

// What the two history tabs share: show their list on their own state, load it anew each time,
// newest first (ties keep the backend's order), and the no-data robot for an empty list.
// Bean is the record, List the tab's recycling list.
template <class Bean, class List> class HistoryTabPanel : public platform::runtime::Component {
public:
    void Init() {
        historyPanelPod = &foundation::PodProvider::Instance().Get<HistoryPanelPod>();
        if (historyNoDataView) historyNoDataView->Init();
        historyPanelPod->CurrentHistoryPanelState.AsObservable()
            .Subscribe([this](HistoryPanelState state) {
                if (state == ownState) {
                    Load();
                } else if (state == HistoryPanelState::Close) {
                    HideWhenClosed();
                } else {
                    // The other tab: neither this tab's rows nor its robot show under it.
                    ShowList(false);
                    SetNoData(HistoryNoDataState::Close);
                }
            })
            .AddTo(*this);
    }

    // Scene settings.
    platform::runtime::Handle<List> reuseScrollView;
    platform::runtime::Handle<HistoryNoDataView> historyNoDataView;
    platform::runtime::Handle<platform::ui::UIView> historyPanel;

protected:
    HistoryTabPanel(HistoryPanelState own, std::function<foundation::DateTime(const Bean&)> time)
        : ownState(own), timeOf(std::move(time)) {}

    virtual platform::rx::Observable<std::vector<Bean>> ReadList() = 0;

    void Load() {
        foundation::APILoading::Instance().ShowAPILoading(true);
        auto alive = platform::runtime::Handle<HistoryTabPanel>(this);
        ReadList()
            .Subscribe(
                [this](std::vector<Bean> list) {
                    if (!list.empty()) {
                        std::stable_sort(list.begin(), list.end(),
                                         [this](const Bean& a, const Bean& b) { return timeOf(a) > timeOf(b); });
                        SetNoData(HistoryNoDataState::Close);
                        ShowList(true);
                        if (reuseScrollView) reuseScrollView->InitScrollview(std::move(list));
                    } else {
                        SetNoData(HistoryNoDataState::Open);
                        ShowList(false);
                    }
                    foundation::APILoading::Instance().HideAPILoading(true);
                },
                [alive](std::exception_ptr error) {
                    foundation::APILoading::Instance().HideAPILoading(true);
                    foundation::ErrorFactory::Instance().CheckErrorString(error, [alive] {
                        if (auto* tab = alive.Get()) tab->Load();
                    });
                })
            .AddTo(*this);
    }

    HistoryPanelPod* historyPanelPod = nullptr;

private:
    void ShowList(bool show) {
        if (reuseScrollView) reuseScrollView->GetSceneObject().SetActive(show);
    }
    void SetNoData(HistoryNoDataState state) {
        if (historyNoDataView) historyNoDataView->Pod().CurrentHistoryNoDataState.SetValue(state);
    }
    // After the screen's hide animation, so no old rows show at the next opening.
    void HideWhenClosed() {
        if (!historyPanel) {
            ShowList(false);
            return;
        }
        auto alive = platform::runtime::Handle<HistoryTabPanel>(this);
        platform::runtime::Handle<platform::ui::UIView> panel = historyPanel;
        // Each action removes only itself: removing every action would drop the other tab's,
        // which has not run yet, and leave its old rows for the next opening.
        auto id = std::make_shared<int>(0);
        *id = historyPanel->OnHideFinished().AddListener([alive, panel, id] {
            if (auto* tab = alive.Get()) tab->ShowList(false);
            if (auto* view = panel.Get()) view->OnHideFinished().RemoveListener(*id);
        });
    }

    HistoryPanelState ownState;
    std::function<foundation::DateTime(const Bean&)> timeOf;
};

} // namespace points
