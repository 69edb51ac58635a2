/*
 * Declares the summary lists under the weekly and monthly charts as a shared base view, two thin
 * subclasses and one pod for each. The base owns the flow (follow the state, load, draw, retry)
 * and asks its subclass through pure virtual hooks for whatever differs between the periods. The
 * scene pointers in parts and scrollView are set from outside and have to be in place before Init.
 */
#pragma once

#include "diary/stats/StatsPanelState.h"
#include "diary/stats/StatsSummaryCellData.h"
#include "diary/statscharts/StatsPeriodParts.h"
#include "foundation/dates/DateTime.h"
#include "platform/runtime/Component.h"
#include "platform/rx/Observable.h"

#include <string>

namespace diary {

class DiaryRepository;
class StatsPanelPod;

// The items of the weekly summary: the selected day's entries, newest first.
class StatsWeeklySummaryPanelPod {
public:
    explicit StatsWeeklySummaryPanelPod(DiaryRepository& repository) : diaryRepository(&repository) {}
    platform::rx::Observable<StatsSummaryItems> GetDialyCellList(foundation::DateTime date);

    // The list built from the last answer; it stays empty until a returned observable has
    // delivered.
    StatsSummaryItems summaryCellDataList;

private:
    DiaryRepository* diaryRepository;
};

// The items of the monthly summary: the selected week's entries by day.
class StatsMonthlySummaryPanelPod {
public:
    // Both references are kept as plain pointers, so the repository and the panel pod must outlive
    // this object.
    StatsMonthlySummaryPanelPod(DiaryRepository& repository, StatsPanelPod& statsPanelPod)
        : diaryRepository(&repository), statsPanelPod(&statsPanelPod) {}
    platform::rx::Observable<StatsSummaryItems> GetMonthlyCellList(foundation::DateTime date);

    StatsSummaryItems summaryCellDataList;

private:
    DiaryRepository* diaryRepository;
    StatsPanelPod* statsPanelPod;
};

// A summary list under a chart tab: loads when its state is entered.
class StatsSummaryPanelView : public platform::runtime::Component {
public:
    // Calls pure virtual hooks, so it can't move into a constructor. It subscribes on every call
    // and is meant to run once.
    void Init();

    StatsPeriodParts parts;
    StatsSummaryScrollView* scrollView = nullptr;

protected:
    // The one state in which this view shows itself and loads; every other state hides it.
    virtual StatsPanelState OwnState() const = 0;
    virtual foundation::DateTime Selected() const = 0;
    // The held chart date the no-data overlay is told.
    virtual foundation::DateTime PeriodDate() const = 0;
    virtual std::string Header(foundation::DateTime selected) const = 0;
    virtual platform::rx::Observable<StatsSummaryItems> Read(foundation::DateTime selected) = 0;
    // Runs inside Init after statsPanelPod is set, and must leave the subclass's pod ready for
    // Read.
    virtual void MakePod() = 0;

    StatsPanelPod* statsPanelPod = nullptr;

private:
    void OnState(StatsPanelState state);
    void Load(foundation::DateTime selected);
    void HideAll();
    // Goes up by one with each Load; an answer carrying an older number is not drawn.
    unsigned loadNumber = 0;
};

class StatsWeeklySummaryPanelView : public StatsSummaryPanelView {
protected:
    StatsPanelState OwnState() const override { return StatsPanelState::StatsWeeklySummaryPanel; }
    foundation::DateTime Selected() const override;
    foundation::DateTime PeriodDate() const override;
    std::string Header(foundation::DateTime selected) const override;
    platform::rx::Observable<StatsSummaryItems> Read(foundation::DateTime selected) override;
    void MakePod() override;

private:
    std::unique_ptr<StatsWeeklySummaryPanelPod> pod;
};

class StatsMonthlySummaryPanelView : public StatsSummaryPanelView {
protected:
    StatsPanelState OwnState() const override { return StatsPanelState::StatsMonthlySummaryPanel; }
    foundation::DateTime Selected() const override;
    foundation::DateTime PeriodDate() const override;
    std::string Header(foundation::DateTime selected) const override;
    platform::rx::Observable<StatsSummaryItems> Read(foundation::DateTime selected) override;
    void MakePod() override;

private:
    std::unique_ptr<StatsMonthlySummaryPanelPod> pod;
};

} // namespace diary
