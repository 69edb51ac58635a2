/*
 * Keeps the values of one mood entry in reactive properties and turns them into repository calls.
 * GetCurrentDateTime fills CurrentTime, the views set mood, reason and note, and SubmitDiaryMood
 * gathers them all into a Diary. The three questions then count the entries around the same
 * CurrentTime, so they are meant to be asked after the save, when the new entry is among the rows.
 */
#include "diary/mood/DiaryMoodPanelPod.h"

#include "accounts/record/UserPod.h"
#include "accounts/record/UserRepository.h"
#include "diary/entries/DiaryRepository.h"
#include "foundation/dates/DateTimeExtension.h"
#include "foundation/providers/PodProvider.h"
#include "foundation/providers/RepositoryProvider.h"
#include "platform/runtime/Log.h"
#include "platform/rx/Factories.h"

#include <set>

namespace diary {

namespace rx = platform::rx;
using foundation::DateTimeExtension;

DiaryMoodPanelPod::DiaryMoodPanelPod()
    : diaryRepository(foundation::RepositoryProvider::Instance().Get<DiaryRepository>()),
      userRepository(foundation::RepositoryProvider::Instance().Get<accounts::UserRepository>()),
      userPod(foundation::PodProvider::Instance().Get<accounts::UserPod>()) {}

foundation::DateTime DiaryMoodPanelPod::ZeroDate() { return DateTimeExtension::MakeDateTime(1, 1, 1); }

// CurrentTime changes only when a subscriber receives the value; calling this without subscribing
// stores nothing. The time then stands still: a step opened at 23:58 and submitted at 00:02 still
// gives an entry, and answers, for the earlier day.
rx::Observable<foundation::DateTime> DiaryMoodPanelPod::GetCurrentDateTime() {
    return diaryRepository.GetToday().Do([this](const foundation::DateTime& now) { CurrentTime.SetValue(now); });
}

rx::Observable<std::shared_ptr<accounts::UserBean>> DiaryMoodPanelPod::GetUserData() {
    return userRepository.GetUserData(false);
}

std::string DiaryMoodPanelPod::GetThaiMonth(const std::string& month) const {
    return diaryRepository.GetThaiMonth(month);
}

rx::Observable<DiaryNoteCellDataList> DiaryMoodPanelPod::GetDiaryNoteCellList() {
    return diaryRepository.GetNoteCatergorie().Do(
        [this](const DiaryNoteCellDataList& list) { diaryCellDataList = list; });
}

rx::Observable<rx::Unit> DiaryMoodPanelPod::SubmitDiaryMood() {
    // Defer puts off reading the properties until subscription, so a caller must set the note
    // before subscribing, and a repeated submit builds a new entry from the values held by then.
    return rx::Defer<rx::Unit>([this] {
        // The account signed in at the moment of submitting.
        Diary entry("", userPod.GetUserID(), CurrentTime.Value(), ToString(CurrentSelectEmoticon.Value()),
                    CurrentSelectReason.Value(), CurrentNote.Value());
        // LastDiary only ever holds an entry that was saved.
        return diaryRepository.SaveDiary(std::move(entry))
            .Do([this](const Diary& saved) { userPod.LastDiary.SetValue(saved); })
            .AsUnit();
    });
}

// Counts the entry just saved: after the day's first save the list has 1 row and the answer is
// true, after the second it has 2 and the answer is false. Asked before the first save it would
// see 0 rows and also say false.
rx::Observable<bool> DiaryMoodPanelPod::IsDiaryFirstSubmitOfTheDay() {
    return rx::Defer<bool>([this] {
        return diaryRepository.GetDiaryDataListByDay(CurrentTime.Value()).Select([](const std::vector<Diary>& day) {
            for (const Diary& entry : day) {
                platform::runtime::Log::Info(entry.emote + " : " + DateTimeExtension::ToStorageText(entry.time));
            }
            return day.size() == 1;
        });
    });
}

rx::Observable<bool> DiaryMoodPanelPod::IsSubmitDiaryFullWeek() {
    return rx::Defer<bool>([this] {
        // Seven consecutive dates never share a day number, even across a month's end: 29, 30, 31,
        // 1, 2, 3, 4 still count as 7.
        return diaryRepository.GetDiaryDataListByWeek(CurrentTime.Value()).Select([](const std::vector<Diary>& week) {
            return CountDays(week) == 7;
        });
    });
}

rx::Observable<bool> DiaryMoodPanelPod::IsSubmitDiaryFullMonth() {
    return rx::Defer<bool>([this] {
        // One copy of the time serves both the query and the month's length, so a change of
        // CurrentTime in between cannot compare one month's entries with another's length.
        // February of a leap year needs 29 distinct days.
        const foundation::DateTime time = CurrentTime.Value();
        return diaryRepository.GetDiaryDataListByMonth(time).Select([time](const std::vector<Diary>& month) {
            return CountDays(month) == static_cast<size_t>(DateTimeExtension::DaysInMonth(time));
        });
    });
}

// The set keeps a day number once, so three entries on the 5th and one on the 6th give 2. Only the
// day number is kept, so the entries must not span more than a month: 5 January and 5 February
// would count as one day.
size_t DiaryMoodPanelPod::CountDays(const std::vector<Diary>& entries) {
    std::set<unsigned> days;
    for (const Diary& entry : entries) {
        days.insert(static_cast<unsigned>(DateTimeExtension::DateOf(entry.time).day()));
    }
    return days.size();
}

} // namespace diary
