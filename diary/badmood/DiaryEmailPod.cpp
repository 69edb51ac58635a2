/*
 * Decides whether a run of bad moods warrants an offer. Init takes the streak's start from the
 * preferences, reads the diary from there up to now, and WindowTest turns the entries into
 * IsSendEmail. CheckShouldSendEmail then combines that flag with the newest entry and starts or
 * ends the streak, writing each change back to the preferences for the next Init. Until the read
 * started by Init has delivered, the checks answer false.
 */
#include "diary/badmood/DiaryEmailPod.h"

#include "accounts/record/UserPod.h"
#include "diary/entries/DiaryEmoticonState.h"
#include "diary/entries/DiaryRepository.h"
#include "foundation/database/PreferencesExtension.h"
#include "foundation/dates/DateTimeExtension.h"
#include "foundation/dates/DeviceClock.h"
#include "foundation/providers/PodProvider.h"
#include "foundation/providers/RepositoryProvider.h"
#include "platform/runtime/Log.h"
#include "platform/rx/ErrorLog.h"

#include <chrono>
#include <set>

namespace diary {

using foundation::DateTime;
using foundation::DateTimeExtension;
using foundation::PreferencesExtension;

namespace {
DiaryEmoticonState MoodOf(const Diary& diary) {
    // An emote that is no known mood name becomes None, which is not a bad mood, so a single such
    // entry makes WindowTest fail.
    return ParseDiaryEmoticonState(diary.emote).value_or(DiaryEmoticonState::None);
}
} // namespace

DiaryEmailPod::DiaryEmailPod()
    : diaryRepository(foundation::RepositoryProvider::Instance().Get<DiaryRepository>()),
      userPod(foundation::PodProvider::Instance().Get<accounts::UserPod>()) {}

DiaryEmailPod::~DiaryEmailPod() {
    // The window's callback captures this, so the subscription must end before the pod's members
    // go.
    windowRead.Dispose();
}

DateTime DiaryEmailPod::ZeroDate() {
    return DateTimeExtension::MakeDateTime(1, 1, 1);
}

DateTime DiaryEmailPod::ReadDate(const char* key) {
    return PreferencesExtension::GetDateTime(key).value_or(ZeroDate());
}

DateTime DiaryEmailPod::WindowStartOutsideStreak() {
    // Counted from midnight, so the whole first day belongs to the window: at 15:00 on the 10th it
    // starts on the 6th at 00:00 and touches five calendar days.
    return DateTimeExtension::StartOfDay(foundation::DeviceClock::Now()) -
           std::chrono::days(WINDOW_DAYS_BEFORE);
}

void DiaryEmailPod::Init() {
    startCountDateTimeStamp = ReadDate(SAVE_START_COUNT_DIARY_EMAIL_DATE_PREFS_STRING);
    // ZeroDate doubles as the mark for "no streak", which is why ResetStartCountDateTimeStamp
    // writes it instead of removing the key.
    isOnPeriodStreak = startCountDateTimeStamp != ZeroDate();
    const DateTime windowStart = isOnPeriodStreak ? startCountDateTimeStamp : WindowStartOutsideStreak();
    // Until this visit's window is judged, no offer.
    IsSendEmail = false;
    // Set replaces the subscription of an earlier Init, so an older window cannot overwrite this
    // one.
    windowRead.Set(diaryRepository.GetDiaryDataListByPeriod(windowStart, foundation::DeviceClock::Now())
                       .Subscribe(
                           [this](const DiaryRepository::DiaryList& list) {
                               diaryPeriodList.assign(list.begin(), list.end());
                               lastEmailSendTimeStamp = ReadDate(SAVE_SEND_DIARY_EMAIL_DATE_PREFS_STRING);
                               IsSendEmail = WindowTest();
                           },
                           [](std::exception_ptr error) {
                               platform::runtime::Log::Warning(
                                   "Bad-mood watch: the window could not be read: " +
                                   platform::rx::ErrorMessage(error));
                           }));
}

bool DiaryEmailPod::WindowTest() const {
    const DateTime now = foundation::DeviceClock::Now();
    if (DateTimeExtension::IsSameDate(lastEmailSendTimeStamp, now)) {
        return false;
    }
    // Counts days, not entries: bad entries on the 6th, 7th, 9th and 10th make 4 > 3 and pass,
    // while ten entries spread over three days fail. An empty window gives 0 and fails too.
    std::set<std::chrono::local_days> days;
    for (const Diary& entry : diaryPeriodList) {
        if (!IsBadMood(MoodOf(entry))) {
            return false;
        }
        days.insert(std::chrono::floor<std::chrono::days>(entry.time));
    }
    return static_cast<int>(days.size()) > MIN_DAYS_EXCLUSIVE;
}

bool DiaryEmailPod::CheckShouldSendEmail() {
    return CheckShouldSendEmail(userPod.LastDiary.Value());
}

bool DiaryEmailPod::CheckShouldSendEmail(const std::optional<Diary>& diary) {
    // Leaving here also leaves the streak as it was; it changes only while an offer is open.
    if (!diary || !IsSendEmail) {
        return false;
    }
    // Outside a streak the newest entry must be from today; within one, an older entry still
    // counts.
    if (!isOnPeriodStreak && !DateTimeExtension::IsSameDate(diary->time, foundation::DeviceClock::Now())) {
        return false;
    }
    if (IsBadMood(MoodOf(*diary))) {
        if (!isOnPeriodStreak) {
            // Stores the window's start, not today, so the next Init reads the same days again
            // plus those added since.
            SaveStartCountDateTimeStamp();
            isOnPeriodStreak = true;
        }
        return true;
    }
    if (isOnPeriodStreak) {
        ResetStartCountDateTimeStamp();
        isOnPeriodStreak = false;
    }
    return false;
}

void DiaryEmailPod::SaveEmailTimeStamp() {
    // The flag stops offers at once; the stored time makes WindowTest fail for the rest of the
    // day, even after another Init.
    IsSendEmail = false;
    PreferencesExtension::SetDateTime(SAVE_SEND_DIARY_EMAIL_DATE_PREFS_STRING,
                                      foundation::DeviceClock::Now());
}

void DiaryEmailPod::SaveStartCountDateTimeStamp() {
    PreferencesExtension::SetDateTime(SAVE_START_COUNT_DIARY_EMAIL_DATE_PREFS_STRING,
                                      WindowStartOutsideStreak());
}

void DiaryEmailPod::ResetStartCountDateTimeStamp() {
    PreferencesExtension::SetDateTime(SAVE_START_COUNT_DIARY_EMAIL_DATE_PREFS_STRING, ZeroDate());
}

} // namespace diary
