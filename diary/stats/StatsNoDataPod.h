#pragma once

#include "foundation/dates/DateTime.h"
#include "foundation/robot/BotGender.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Subject.h"

namespace diary {

enum class StatsNoDataState { Close = 0, Open = 1 };
// Which period the owning panel shows, so which one counts as the current one.
enum class StatsNoDataCheckState { Dialy = 0, Weekly = 1, Monthly = 2 };

// The state of one no-data overlay; each overlay makes its own.
class StatsNoDataPod {
public:
    StatsNoDataPod();

    // The state first, then the date.
    void SetCurrentStatsNoDataState(StatsNoDataState state, foundation::DateTime date);
    void SetCurrentBotGender(foundation::BotGender gender) { CurrentBotGender.OnNext(gender); }

    // Reads the device clock into todayDateTime.
    foundation::DateTime GetToday();
    // The held date against todayDateTime.
    bool IsToday() const;
    bool IsInCurrentWeek() const;
    bool IsInCurrentMonth() const;
    bool IsCurrent(StatsNoDataCheckState check) const;

    platform::rx::ReactiveProperty<StatsNoDataState> CurrentStatsNoDataState{StatsNoDataState::Close};
    platform::rx::ReactiveProperty<foundation::DateTime> CurrentDateTime;
    platform::rx::Subject<foundation::BotGender> CurrentBotGender;
    foundation::DateTime todayDateTime{};
};

} // namespace diary
