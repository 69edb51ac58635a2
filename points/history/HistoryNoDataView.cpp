/*
 * Shows or hides a tab's empty state as the view's own pod changes. Init subscribes to that state;
 * Open starts a read of the user record, and the robot and message appear only when the record
 * arrives, while Close hides them at once. A read may therefore end after the state has moved on,
 * so its result is checked against the state again.
 */
#include "points/history/HistoryNoDataView.h"

#include "accounts/record/UserPod.h"
#include "foundation/errors/ErrorFactory.h"
#include "foundation/localisation/LocalizeManager.h"
#include "foundation/providers/PodProvider.h"
#include "platform/ui/Text.h"

namespace points {

void HistoryNoDataView::Init() {
    userPod = &foundation::PodProvider::Instance().Get<accounts::UserPod>();
    historyNoDataPod->CurrentHistoryNoDataState.AsObservable()
        .Subscribe([this](HistoryNoDataState state) {
            if (state == HistoryNoDataState::Open) {
                OpenNoData();
            } else {
                CloseNoData();
            }
        })
        .AddTo(*this);
}

void HistoryNoDataView::OpenNoData() {
    auto alive = platform::runtime::Handle<HistoryNoDataView>(this);
    userPod->GetUserData(false)
        .Subscribe(
            [this](const std::shared_ptr<accounts::UserBean>& user) {
                // Closed while the record was read (the tab was left): it stays closed.
                if (historyNoDataPod->CurrentHistoryNoDataState.Value() != HistoryNoDataState::Open) return;
                // With no user record male is false, so the female figure shows.
                const bool male = user && user->botGender == foundation::BotGender::Male;
                if (maleFigure) maleFigure->SetActive(male);
                if (femaleFigure) femaleFigure->SetActive(!male);
                if (statsNoDataText) statsNoDataText->SetText(foundation::LocalizeManager::GetLocalize(NO_DATA_KEY));
                if (noDataObject) noDataObject->SetActive(true);
            },
            [alive](std::exception_ptr error) {
                // The retry may come after this view is gone, so it goes through the handle and
                // not through this.
                foundation::ErrorFactory::Instance().CheckErrorString(error, [alive] {
                    if (auto* view = alive.Get()) view->OpenNoData();
                });
            })
        .AddTo(*this);
}

void HistoryNoDataView::CloseNoData() {
    if (noDataObject) noDataObject->SetActive(false);
}

} // namespace points
