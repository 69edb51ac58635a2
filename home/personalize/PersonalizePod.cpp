/*
 * Holds the facts that decide which suggestion the robot may make, and the suggestion state
 * itself. Init reads the cool-down lengths, then compares them with the times saved on the device
 * to raise each suggestion's flag now or by timer; taking a suggestion lowers its flag and starts
 * the wait again. The diary and quiz checks work on lists kept from the last fetch, so
 * GetDiaryWeekList and GetAllUserQuizChatSave must have delivered before their answers mean
 * anything.
 */
#include "home/personalize/PersonalizePod.h"

#include "diary/entries/DiaryRepository.h"
#include "foundation/database/PreferencesExtension.h"
#include "foundation/dates/DateTimeExtension.h"
#include "foundation/dates/DeviceClock.h"
#include "foundation/providers/PodProvider.h"
#include "foundation/providers/RepositoryProvider.h"
#include "home/state/HomePod.h"
#include "platform/prefs/Preferences.h"
#include "platform/runtime/Log.h"
#include "platform/rx/ErrorLog.h"
#include "platform/rx/FrameStreams.h"
#include "points/balance/BalanceRepository.h"
#include "quiz/situation/QuizSituationRepository.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>

namespace home {

namespace rx = platform::rx;
using foundation::DateTime;
using foundation::DateTimeExtension;
using foundation::DeviceClock;

// Each row joins the preference key of the last use, the length in minutes and the flag to raise.
// The OnActive methods pick rows by index, so the order of advice, reward, quiz chat and quiz form
// must stay as it is.
const PersonalizePod::CoolDown PersonalizePod::COOL_DOWNS[4] = {
    {SAVE_PERSONALIZE_OPEN_ADVICE, &points::PersonalizeTimeBean::personalizeOpenAdviceTime,
     &PersonalizePod::isCanGoAdvice},
    {SAVE_PERSONALIZE_OPEN_REWARD, &points::PersonalizeTimeBean::personalizeOpenRewardTime,
     &PersonalizePod::isCanGoReward},
    {SAVE_PERSONALIZE_OPEN_QUIZ_CHAT, &points::PersonalizeTimeBean::personalizeOpenQuizChatTime,
     &PersonalizePod::isCanGoQuizChat},
    {SAVE_PERSONALIZE_OPEN_QUIZ_FORM, &points::PersonalizeTimeBean::personalizeOpenQuizFormTime,
     &PersonalizePod::isCanGoQuizForm},
};

PersonalizePod::PersonalizePod() : homePod(foundation::PodProvider::Instance().Get<HomePod>()) {
    // Kept apart from container, which Init empties, so that leaving the home section still clears
    // the suggestion after a new Init.
    leavingHome = homePod.homeState.AsObservable().Subscribe([this](HomeState state) {
        if (state != HomeState::Home) {
            ChangeState(PersonalizeState::None);
        }
    });
}

PersonalizePod::~PersonalizePod() {
    // Both subscriptions and timers call back into this object, so they have to end with it.
    leavingHome.Dispose();
    container.Dispose();
}

diary::DiaryRepository& PersonalizePod::Diaries() {
    return foundation::RepositoryProvider::Instance().Get<diary::DiaryRepository>();
}

quiz::QuizSituationRepository& PersonalizePod::ChatSaves() {
    return foundation::RepositoryProvider::Instance().Get<quiz::QuizSituationRepository>();
}

void PersonalizePod::Init() {
    // Drops the timers and any read still under way from an earlier Init. A fresh container is
    // needed because a disposed one disposes at once whatever is added to it.
    container.Dispose();
    container = rx::CompositeDisposable();
    // No suggestion is ready until the lengths have been read.
    for (const CoolDown& coolDown : COOL_DOWNS) {
        this->*coolDown.flag = false;
    }
    if (!balanceRepository) {
        balanceRepository = std::make_unique<points::BalanceRepository>();
    }
    container.Add(balanceRepository->GetPersonalizeTimeData(false).Subscribe(
        [this](const points::PersonalizeTimeBean& bean) {
            personalizeTimeBean = bean;
            LoadCoolDowns();
        },
        [](std::exception_ptr error) {
            // Not the user's concern: the four suggestions wait for a later start.
            platform::runtime::Log::Warning("Suggestions: the cool-downs could not be read: " +
                                            rx::ErrorMessage(error));
        }));
}

void PersonalizePod::LoadCoolDowns() {
    const DateTime now = DeviceClock::Now();
    for (const CoolDown& coolDown : COOL_DOWNS) {
        const double coolDownMinutes = (*personalizeTimeBean).*coolDown.minutes;
        // Never taken, or a text that cannot be read: ready.
        const std::optional<DateTime> taken = foundation::PreferencesExtension::GetDateTime(coolDown.key);
        if (!taken) {
            this->*coolDown.flag = true;
            continue;
        }
        // Fractional minutes: with a cool-down of 60 and a last use 45.5 minutes ago, the timer
        // below gets the remaining 14.5.
        const double elapsed = std::chrono::duration<double, std::ratio<60>>(now - *taken).count();
        if (elapsed >= coolDownMinutes) {
            this->*coolDown.flag = true;
        } else {
            StartCoolDown(coolDown, coolDownMinutes - elapsed);
        }
    }
}

void PersonalizePod::StartCoolDown(const CoolDown& coolDown, double minutes) {
    // Rounded up to whole microseconds, so the flag does not rise early; half a minute gives
    // 30,000,000.
    const auto micros = static_cast<int64_t>(std::ceil(minutes * 60.0 * 1e6));
    bool PersonalizePod::*flag = coolDown.flag;
    // Held by container, so a new Init or the destructor cancels the wait.
    container.Add(rx::TimerMicros(micros, rx::FrameTime::Unscaled).Subscribe([this, flag](rx::Unit) {
        this->*flag = true;
    }));
}

void PersonalizePod::Take(const CoolDown& coolDown) {
    this->*coolDown.flag = false;
    // Saved on the device, so the cool-down goes on after a restart of the app.
    foundation::PreferencesExtension::SetDateTime(coolDown.key, DeviceClock::Now());
    // Before the lengths have arrived no timer can be set; LoadCoolDowns then finds the time just
    // saved and starts what is left of the wait.
    if (personalizeTimeBean) {
        StartCoolDown(coolDown, (*personalizeTimeBean).*coolDown.minutes);
    }
}

void PersonalizePod::OnActiveAdvice() {
    Take(COOL_DOWNS[0]);
}
void PersonalizePod::OnActiveReward() {
    Take(COOL_DOWNS[1]);
}
void PersonalizePod::OnActiveQuizChat() {
    Take(COOL_DOWNS[2]);
}
void PersonalizePod::OnActiveQuizForm() {
    Take(COOL_DOWNS[3]);
}

void PersonalizePod::ChangeState(PersonalizeState state) {
    personalizeState.SetValue(state);
}

rx::Observable<std::vector<diary::Diary>> PersonalizePod::GetDiaryWeekList() {
    // The list is stored only when a caller subscribes, and before that caller receives it, so its
    // handler can already use the mood checks.
    return Diaries()
        .GetDiaryDataListByWeek(DeviceClock::Now())
        .Do([this](const std::vector<diary::Diary>& list) {
            std::vector<diary::Diary> sorted = list;
            // Newest first, which LatestContinuousFeelBad relies on. Only the stored copy is
            // sorted; the subscriber gets the repository's order.
            std::stable_sort(sorted.begin(), sorted.end(),
                             [](const diary::Diary& a, const diary::Diary& b) { return a.time > b.time; });
            diaryList = std::move(sorted);
        });
}

rx::Observable<quiz::UserQuizChatSaveList> PersonalizePod::GetAllUserQuizChatSave() {
    return ChatSaves().GetUserQuizChatSaveList().Do(
        [this](const quiz::UserQuizChatSaveList& list) { userQuizChatList = list; });
}

// A text that names no known emoticon counts as None instead of failing.
diary::DiaryEmoticonState PersonalizePod::CheckEmoteType(const std::string& type) {
    return diary::ParseDiaryEmoticonState(type).value_or(diary::DiaryEmoticonState::None);
}

// Counts bad entries from the newest back to the first that is not bad. It counts entries, not
// days: two bad ones on the same day make a run of 2. An empty list gives 0.
int PersonalizePod::LatestContinuousFeelBad() const {
    int run = 0;
    for (const diary::Diary& entry : diaryList) {
        if (!diary::IsBadMood(CheckEmoteType(entry.emote))) {
            break;
        }
        ++run;
    }
    return run;
}

// Either limit is enough. With bad, bad, good, bad from newest to oldest, the total is 3 and the
// run is 2, so limits of 4 and 2 give true through the run. A limit of 0 or less is always met,
// even by an empty list.
bool PersonalizePod::IsFeelBadThisWeek(int AllFeelBadCount, int ContinuoslyFeelBadCount) const {
    const auto bad = std::count_if(diaryList.begin(), diaryList.end(), [](const diary::Diary& entry) {
        return diary::IsBadMood(CheckEmoteType(entry.emote));
    });
    return bad >= AllFeelBadCount || LatestContinuousFeelBad() >= ContinuoslyFeelBadCount;
}

// Weeks start on Sunday and week 1 is the one with January 1, however short. In a year that begins
// on a Wednesday the offset is 3: January 4, a Saturday, gives (3 + 3) / 7 + 1 = 1, and January 5
// gives (4 + 3) / 7 + 1 = 2.
int PersonalizePod::GetWeekOfYear(DateTime date) {
    const auto day = std::chrono::floor<std::chrono::days>(date);
    const std::chrono::year year = std::chrono::year_month_day(day).year();
    const std::chrono::local_days firstOfYear{year / std::chrono::January / 1};
    const int dayOfYear = static_cast<int>((day - firstOfYear).count());
    const int offset = static_cast<int>(std::chrono::weekday(firstOfYear).c_encoding());
    return (dayOfYear + offset) / 7 + 1;
}

// Friday counts as part of the weekend here.
bool PersonalizePod::IsDayOfWeekEnd() {
    const std::chrono::weekday today = DateTimeExtension::DayOfWeekOf(DeviceClock::Now());
    return today == std::chrono::Friday || today == std::chrono::Saturday || today == std::chrono::Sunday;
}

bool PersonalizePod::IsPlayQuizThisWeek() const {
    // The year counts too: week 1 of next year is another week than week 1 of this one.
    const DateTime now = DeviceClock::Now();
    auto weekOf = [](DateTime date) {
        return std::pair<int, int>(static_cast<int>(DateTimeExtension::DateOf(date).year()),
                                   GetWeekOfYear(date));
    };
    const auto thisWeek = weekOf(now);
    // One save from another week is enough, whatever the others are; null saves are passed over,
    // and an empty list gives false.
    const bool otherWeek = std::any_of(userQuizChatList.begin(), userQuizChatList.end(),
                                       [&](const std::shared_ptr<quiz::UserQuizChatBean>& save) {
                                           return save && weekOf(save->createDate) != thisWeek;
                                       });
    return otherWeek && IsDayOfWeekEnd();
}

// True only for a stored "false" in any letter case. An empty text gives false, as does an unknown
// one, which is also logged.
bool PersonalizePod::IsNotFinish(const char* key) {
    std::string text = platform::prefs::Preferences::Default().GetString(key, "");
    if (text.empty()) {
        return false;
    }
    // The unsigned char matters: std::tolower is undefined for the negative values a plain char
    // can hold in non-ASCII text.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    if (text == "false") {
        return true;
    }
    if (text != "true") {
        platform::runtime::Log::Warning(std::string("Suggestions: ") + key + " holds \"" + text +
                                        "\"; read as finished");
    }
    return false;
}

bool PersonalizePod::IsLastQuizFormNotFinish() const {
    return IsNotFinish(SAVE_LATEST_QUIZ_FORM_FINISH);
}

bool PersonalizePod::IsLastQuizTestNotFinish() const {
    return IsNotFinish(SAVE_LATEST_QUIZ_TEST_FINISH);
}

void PersonalizePod::SetSaveLatestQuizFormFinish(bool isFinish) {
    WriteFlag(SAVE_LATEST_QUIZ_FORM_FINISH, isFinish);
}

void PersonalizePod::SetSaveLatestQuizTestFinish(bool isFinish) {
    WriteFlag(SAVE_LATEST_QUIZ_TEST_FINISH, isFinish);
}

// Written as text because IsNotFinish reads it back as text.
void PersonalizePod::WriteFlag(const std::string& key, bool isFinish) {
    // No explicit save: the flags reach the file with the store's next save.
    platform::prefs::Preferences::Default().SetString(key, isFinish ? TRUE_TEXT : FALSE_TEXT);
}

} // namespace home
