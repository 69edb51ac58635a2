#pragma once

#include "diary/entries/Diary.h"
#include "foundation/dates/DateTime.h"
#include "foundation/providers/PodProviderComponent.h"
#include "platform/rx/SerialDisposable.h"

#include <optional>
#include <vector>

namespace accounts {
class UserPod;
}

namespace diary {

class DiaryRepository;

// Watches the diary for a run of bad moods, so that the robot can offer SOS and advice. The
// window (four days before today, or the start of a running streak) is judged once per start of
// the home scene; each later ask looks at the newest entry, which may start or end the streak.
// An answered offer is not made again the same day.
class DiaryEmailPod : public foundation::PodProviderComponent {
public:
    static constexpr const char* SAVE_SEND_DIARY_EMAIL_DATE_PREFS_STRING = "SAVE_DIARY_EMAIL_SEND";
    static constexpr const char* SAVE_START_COUNT_DIARY_EMAIL_DATE_PREFS_STRING =
        "SAVE_START_DIARY_EMAIL_DATE_COUNT";
    // Days before today at which a window outside a streak starts.
    static constexpr int WINDOW_DAYS_BEFORE = 4;
    // Distinct days of bad entries the window needs: more than this.
    static constexpr int MIN_DAYS_EXCLUSIVE = 3;

    DiaryEmailPod();
    ~DiaryEmailPod() override;
    void Ping() override {}

    // Reads the streak's window start and loads the window; the decision follows the read.
    void Init();
    // The newest-entry check on UserPod.LastDiary.
    bool CheckShouldSendEmail();
    bool CheckShouldSendEmail(const std::optional<Diary>& diary);
    // The user answered the offer: none again today.
    void SaveEmailTimeStamp();
    void SaveStartCountDateTimeStamp();
    void ResetStartCountDateTimeStamp();

    // 0001-01-01 00:00, the smallest date; an absent or unreadable preference reads as it.
    static foundation::DateTime ZeroDate();

    bool IsSendEmail = false;
    bool isOnPeriodStreak = false;
    std::vector<Diary> diaryPeriodList;
    foundation::DateTime lastEmailSendTimeStamp = ZeroDate();
    foundation::DateTime startCountDateTimeStamp = ZeroDate();

private:
    static foundation::DateTime ReadDate(const char* key);
    static foundation::DateTime WindowStartOutsideStreak();
    bool WindowTest() const;

    DiaryRepository& diaryRepository;
    accounts::UserPod& userPod;
    platform::rx::SerialDisposable windowRead;
};

} // namespace diary
