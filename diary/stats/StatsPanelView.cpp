/*
 * Loads what the section's panels need, then starts them. ReadAndStart reads today and then the
 * reason list; InitPanels runs only when the list arrives, so the panels find todayDateTime and
 * diaryCellDataList filled. A failure in either read goes to ErrorFactory with a retry that
 * repeats both reads.
 */
#include "diary/stats/StatsPanelView.h"

#include "diary/stats/StatsButtomNavigatorView.h"
#include "diary/stats/StatsPanelPod.h"
#include "diary/stats/StatsTopPanelView.h"
#include "diary/statscharts/StatsChartPanels.h"
#include "diary/statscharts/StatsDailyPanelView.h"
#include "diary/statscharts/StatsSummaryPanels.h"
#include "diary/statslist/StatsCellDescriptionPanelView.h"
#include "foundation/errors/ErrorFactory.h"
#include "foundation/providers/PodProvider.h"

namespace diary {

void StatsPanelView::Init() {
    Pod = &foundation::PodProvider::Instance().Get<StatsPanelPod>();
    ReadAndStart();
}

void StatsPanelView::ReadAndStart() {
    // The callbacks can outlive the view, so they hold a handle and test it before use.
    platform::runtime::Handle<StatsPanelView> self(this);
    auto fail = [self](std::exception_ptr error) {
        foundation::ErrorFactory::Instance().CheckErrorString(error, [self] {
            if (self) self->ReadAndStart();
        });
    };
    // The value itself is ignored here because the pod stores it; the second read starts on
    // completion of the first.
    Pod->GetToday()
        .Subscribe({}, fail,
                   [self, fail] {
                       if (!self) return;
                       self->Pod->GetDiaryNoteCellList()
                           .Subscribe([self](const DiaryNoteCellDataList&) {
                               if (self) self->InitPanels();
                           },
                                      fail)
                           .AddTo(*self.Get());
                   })
        .AddTo(*this);
}

void StatsPanelView::InitPanels() {
    // A list that emits again would otherwise run Init on the panels a second time.
    if (initialised) return;
    initialised = true;
    // A panel that the scene leaves unset is skipped, and the others still start.
    if (statsTopPanelView) statsTopPanelView->Init();
    if (statsDialyPanelView) statsDialyPanelView->Init();
    if (statsWeeklyPanelView) statsWeeklyPanelView->Init();
    if (statsWeeklySummaryPanelView) statsWeeklySummaryPanelView->Init();
    if (statsMonthlyPanelView) statsMonthlyPanelView->Init();
    if (statsMonthlySummaryPanelView) statsMonthlySummaryPanelView->Init();
    if (statsCellDescriptionPanelView) statsCellDescriptionPanelView->Init();
    if (statsButtomNavigatorView) statsButtomNavigatorView->Init();
}

} // namespace diary
