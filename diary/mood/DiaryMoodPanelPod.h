#pragma once

#include "accounts/record/UserBean.h"
#include "diary/entries/Diary.h"
#include "diary/entries/DiaryEmoticonState.h"
#include "diary/entries/DiaryNoteCellDataList.h"
#include "diary/mood/DiaryMoodState.h"
#include "foundation/dates/DateTime.h"
#include "foundation/providers/PodProviderComponent.h"
#include "platform/rx/Observable.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Unit.h"

#include <memory>
#include <optional>
#include <string>

namespace accounts {
class UserPod;
class UserRepository;
} // namespace accounts

namespace diary {

class DiaryRepository;

// The mood entry's screen state for the run; the navigation rule "DiaryMood" drives it. It builds
// and submits the entry and answers the three questions that decide its points, each from the
// span holding the moment the mood step opened, local table first.
class DiaryMoodPanelPod : public foundation::PodProviderComponent {
public:
    DiaryMoodPanelPod();
    void Ping() override {}

    // Subscribers hear only of a change.
    void SetCurrentDiaryMoodState(DiaryMoodState state) { CurrentDiaryMoodState.SetValue(state); }
    void SetCurrentSelectEmoticon(DiaryEmoticonState state) { CurrentSelectEmoticon.SetValue(state); }
    void SetCurrentSelectReason(const std::string& reason) { CurrentSelectReason.SetValue(reason); }
    void SetCurrentNote(const std::string& note) { CurrentNote.SetValue(note); }

    // The current date and time, kept in CurrentTime as it passes.
    platform::rx::Observable<foundation::DateTime> GetCurrentDateTime();
    // The held user record, read from the backend when none is held.
    platform::rx::Observable<std::shared_ptr<accounts::UserBean>> GetUserData();
    std::string GetThaiMonth(const std::string& month) const;
    // The reason categories, each list passed on kept in diaryCellDataList.
    platform::rx::Observable<DiaryNoteCellDataList> GetDiaryNoteCellList();
    // Saves an entry of the signed-in account (read at subscription) made of the pod's values;
    // UserPod.LastDiary becomes it once the backend has taken it and the table holds it.
    platform::rx::Observable<platform::rx::Unit> SubmitDiaryMood();
    // Exactly one entry on the day of CurrentTime.
    platform::rx::Observable<bool> IsDiaryFirstSubmitOfTheDay();
    // Entries on all seven days (Sunday to Saturday) of the week of CurrentTime.
    platform::rx::Observable<bool> IsSubmitDiaryFullWeek();
    // Entries on every day of the month of CurrentTime.
    platform::rx::Observable<bool> IsSubmitDiaryFullMonth();

    // The zero date, 0001-01-01 00:00, until the mood step first opens.
    static foundation::DateTime ZeroDate();

    platform::rx::ReactiveProperty<DiaryMoodState> CurrentDiaryMoodState{DiaryMoodState::Close};
    platform::rx::ReactiveProperty<foundation::DateTime> CurrentTime{ZeroDate()};
    platform::rx::ReactiveProperty<DiaryEmoticonState> CurrentSelectEmoticon{DiaryEmoticonState::None};
    platform::rx::ReactiveProperty<std::string> CurrentSelectReason{std::string()};
    platform::rx::ReactiveProperty<std::string> CurrentNote{std::string()};
    std::optional<DiaryNoteCellDataList> diaryCellDataList;

private:
    // The number of distinct days of the month among entries.
    static size_t CountDays(const std::vector<Diary>& entries);

    DiaryRepository& diaryRepository;
    accounts::UserRepository& userRepository;
    accounts::UserPod& userPod;
};

} // namespace diary
