#pragma once

#include "diary/entries/Diary.h"
#include "diary/stats/StatsPanelState.h"
#include "diary/statscharts/StatsPeriodParts.h"
#include "foundation/dates/DateTime.h"
#include "platform/runtime/Component.h"
#include "platform/rx/Observable.h"
#include "platform/rx/ReactiveProperty.h"

#include <string>
#include <vector>

namespace platform::chart {
class ChartView;
}

namespace diary {

class DiaryEmotionList;
class StatsGraphButtonView;
class StatsPanelPod;
class StatsSummaryMoodDataView;

// A chart tab: the held period's entries as twelve mood series over its groups, the button row
// under the chart and the mood counters. The weekly and monthly tabs differ only in the period.
class StatsChartPanelView : public platform::runtime::Component {
public:
    void Init();

    // Scene settings.
    StatsPeriodParts parts;
    platform::chart::ChartView* chart = nullptr;
    StatsGraphButtonView* statsGraphButtonView = nullptr;
    StatsSummaryMoodDataView* statsSummaryMoodDataView = nullptr;
    const DiaryEmotionList* diaryEmotionList = nullptr;

    // The period, for the tab and its tests.
    virtual StatsPanelState OwnState() const = 0;
    virtual platform::rx::ReactiveProperty<foundation::DateTime>& Held() = 0;
    // The held date a picked date becomes.
    virtual foundation::DateTime FromPicked(foundation::DateTime picked) const = 0;
    virtual foundation::DateTime NextTarget(foundation::DateTime held) const = 0;
    virtual foundation::DateTime PreviousTarget(foundation::DateTime held) const = 0;
    // True when the held period is over before today (the next one may be shown).
    virtual bool IsOver(foundation::DateTime held) const = 0;
    virtual std::string Header(foundation::DateTime held) const = 0;
    virtual platform::rx::Observable<std::vector<Diary>> Read(foundation::DateTime held) = 0;
    // Only the entries inside the period, whatever the read brought around it.
    virtual bool Contains(foundation::DateTime held, const Diary& entry) const = 0;
    virtual std::vector<std::vector<Diary>> Groups(const std::vector<Diary>& entries, foundation::DateTime held) const = 0;
    virtual std::vector<std::string> Categories(foundation::DateTime held, size_t groups) const = 0;
    virtual std::vector<foundation::DateTime> ButtonDates(foundation::DateTime held) const = 0;

protected:
    StatsPanelPod* statsPanelPod = nullptr;
    // The present period is the one of the section's today; a target in it is held as today.
    foundation::DateTime Today() const;
    virtual bool IsPresent(foundation::DateTime date) const = 0;

private:
    void OnHeld(foundation::DateTime held);
    void OnState(StatsPanelState state);
    void Load(foundation::DateTime held);
    void ShowEntries(foundation::DateTime held, const std::vector<Diary>& entries);
    void SetHeld(foundation::DateTime target);
    void SetChartShown(bool shown);

    unsigned loadNumber = 0;
};

class StatsWeeklyPanelView : public StatsChartPanelView {
public:
    StatsPanelState OwnState() const override { return StatsPanelState::StatsWeeklyChartPanel; }
    platform::rx::ReactiveProperty<foundation::DateTime>& Held() override;
    foundation::DateTime FromPicked(foundation::DateTime picked) const override;
    foundation::DateTime NextTarget(foundation::DateTime held) const override;
    foundation::DateTime PreviousTarget(foundation::DateTime held) const override;
    bool IsOver(foundation::DateTime held) const override;
    std::string Header(foundation::DateTime held) const override;
    platform::rx::Observable<std::vector<Diary>> Read(foundation::DateTime held) override;
    bool Contains(foundation::DateTime held, const Diary& entry) const override;
    std::vector<std::vector<Diary>> Groups(const std::vector<Diary>& entries, foundation::DateTime held) const override;
    std::vector<std::string> Categories(foundation::DateTime held, size_t groups) const override;
    std::vector<foundation::DateTime> ButtonDates(foundation::DateTime held) const override;

protected:
    bool IsPresent(foundation::DateTime date) const override;
};

class StatsMonthlyPanelView : public StatsChartPanelView {
public:
    StatsPanelState OwnState() const override { return StatsPanelState::StatsMonthlylyChartPanel; }
    platform::rx::ReactiveProperty<foundation::DateTime>& Held() override;
    foundation::DateTime FromPicked(foundation::DateTime picked) const override;
    foundation::DateTime NextTarget(foundation::DateTime held) const override;
    foundation::DateTime PreviousTarget(foundation::DateTime held) const override;
    bool IsOver(foundation::DateTime held) const override;
    std::string Header(foundation::DateTime held) const override;
    platform::rx::Observable<std::vector<Diary>> Read(foundation::DateTime held) override;
    bool Contains(foundation::DateTime held, const Diary& entry) const override;
    std::vector<std::vector<Diary>> Groups(const std::vector<Diary>& entries, foundation::DateTime held) const override;
    std::vector<std::string> Categories(foundation::DateTime held, size_t groups) const override;
    // Days 1, 8, 15, 22, 29 while they exist, and the first day of a sixth week when the month
    // has one, so that every week of the month has a button.
    std::vector<foundation::DateTime> ButtonDates(foundation::DateTime held) const override;

protected:
    bool IsPresent(foundation::DateTime date) const override;
};

} // namespace diary
