/*
 * Looks up each repository at the first call that needs it and keeps the pointer for later calls.
 * The three are fetched independently, so reading the redeemed list does not ask for the diary
 * repository. The month text is handed to the diary repository as it came.
 */
#include "points/history/HistoryPanelPod.h"

#include "diary/entries/DiaryRepository.h"
#include "foundation/providers/RepositoryProvider.h"
#include "points/pointhistory/HistoryPointRepository.h"
#include "points/redeem/RedeemRepository.h"

namespace points {

HistoryPointRepository& HistoryPanelPod::HistoryPoints() {
    if (!historyPointRepository) {
        historyPointRepository = &foundation::RepositoryProvider::Instance().Get<HistoryPointRepository>();
    }
    return *historyPointRepository;
}

RedeemRepository& HistoryPanelPod::Redeems() {
    if (!redeemRepository) {
        redeemRepository = &foundation::RepositoryProvider::Instance().Get<RedeemRepository>();
    }
    return *redeemRepository;
}

std::string HistoryPanelPod::GetThaiMonthAbbreviations(const std::string& month) {
    if (!diaryRepository) {
        diaryRepository = &foundation::RepositoryProvider::Instance().Get<diary::DiaryRepository>();
    }
    return diaryRepository->GetThaiMonthAbbreviations(month);
}

} // namespace points
