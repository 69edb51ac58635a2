// The robot's prompts as a person meets them in the app, each brought on by what a user would have
// left in the data folder: enough points, a run of bad moods, an advice cool-down taken a moment
// ago, a questionnaire or a test left unfinished. Each prompt is shown on the robot and tapped to
// its feature. Pictures land in shots/prompt-app/.

#include "AppScript.h"

#include "foundation/dates/DeviceClock.h"
#include "foundation/database/PreferencesExtension.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

const std::filesystem::path SHOTS = std::filesystem::current_path() / "shots" / "prompt-app";

// Mood entries stored as the app stores them, minutesAgo before now.
void AddMoods(const std::filesystem::path& data, const std::string& uid, const std::string& emote,
              const std::vector<int>& minutesAgo) {
    backend::EmbeddedBackend store(e2e::BackendOptions(data));
    int n = 0;
    for (int minutes : minutesAgo) {
        const auto time = std::chrono::system_clock::now() - std::chrono::minutes(minutes);
        store.Store().Merge("users/" + uid + "/diaryList/seeded" + std::to_string(++n),
                            {{"uid", platform::backend::Value(uid)},
                             {"createTime", platform::backend::Value(platform::backend::Timestamp::FromTimePoint(time))},
                             {"emote", platform::backend::Value(emote)},
                             {"reason", platform::backend::Value("เรียน")},
                             {"note", platform::backend::Value("เหนื่อย")}});
    }
}

// The device's preferences as the app leaves them, changed by change.
void WithPreferences(const std::filesystem::path& data, const std::function<void()>& change) {
    auto preferences = platform::prefs::Preferences::Open(data / "prefs");
    platform::prefs::Preferences::SetDefault(preferences.get());
    change();
    preferences->Save();
    platform::prefs::Preferences::SetDefault(nullptr);
}

struct PromptRun {
    const char* script;
    const char* email;
    std::function<void(const std::filesystem::path&, const std::string&)> prepare;
    std::vector<const char*> shots;
};

TEST(PromptScriptsTest, EachPromptOnTheRobotLeadsToItsFeature) {
    const int day = 24 * 60;
    const PromptRun runs[] = {
        {"prompt_mood.txt", "ploy.prompt.mood@example.com", {}, {"prompt_mood", "prompt_mood_tutorial", "prompt_mood_diary"}},
        {"prompt_reward.txt", "ploy.prompt.reward@example.com",
         [](const std::filesystem::path& data, const std::string& uid) {
             e2e::OverwriteFields(data, "users/" + uid, {{"point", platform::backend::Value(int64_t{150})}});
         },
         {"prompt_reward", "prompt_reward_catalogue"}},
        {"prompt_advice.txt", "ploy.prompt.advice@example.com",
         [](const std::filesystem::path& data, const std::string& uid) { AddMoods(data, uid, "Sad", {10, 20, 30, 40, 50}); },
         {"prompt_advice", "prompt_advice_categories"}},
        {"prompt_quiz_form.txt", "ploy.prompt.form@example.com",
         [](const std::filesystem::path& data, const std::string& uid) {
             AddMoods(data, uid, "Stress", {5, 10, 15, 20, 25, 30, 35, 40, 45, 50});
             WithPreferences(data, [] {
                 foundation::PreferencesExtension::SetDateTime("SAVE_PERSONALIZE_OPEN_ADVICE", foundation::DeviceClock::Now());
             });
         },
         {"prompt_quiz_form", "prompt_quiz_form_categories"}},
        {"prompt_resume_form.txt", "ploy.prompt.resumeform@example.com",
         [](const std::filesystem::path& data, const std::string&) {
             WithPreferences(data, [] {
                 platform::prefs::Preferences::Default().SetString("SAVE_LATEST_QUIZ_FORM_FINISH", "False");
             });
         },
         {"prompt_resume_form", "prompt_resume_form_categories"}},
        {"prompt_resume_test.txt", "ploy.prompt.resumetest@example.com",
         [](const std::filesystem::path& data, const std::string&) {
             WithPreferences(data, [] {
                 platform::prefs::Preferences::Default().SetString("SAVE_LATEST_QUIZ_TEST_FINISH", "False");
             });
         },
         {"prompt_resume_test", "prompt_resume_test_list"}},
        {"prompt_sos_and_advice.txt", "ploy.prompt.sos@example.com",
         [day](const std::filesystem::path& data, const std::string& uid) {
             AddMoods(data, uid, "Sad", {60, day, 2 * day, 3 * day, 4 * day});
         },
         {"prompt_sos_and_advice", "prompt_sos_fill_data"}},
    };
    // Midday, local: the seeded moods of the last days stay on their own dates whenever this runs.
    e2e::ZoneScope zone(e2e::ZoneWithHour(12));
    for (const PromptRun& run : runs) {
        const auto data = e2e::FreshData("prompt-e2e");
        const std::string uid = e2e::RegisterAccount(data, run.email, "pass1234");
        if (run.prepare) run.prepare(data, uid);
        e2e::Played played = e2e::Play(run.script, data, SHOTS);
        EXPECT_EQ(played.exitCode, 0) << run.script << "\n" << played.output;
        for (const char* shot : run.shots) {
            EXPECT_TRUE(std::filesystem::exists(SHOTS / (std::string(shot) + ".png"))) << run.script << ": " << shot;
        }
        std::filesystem::remove_all(data);
    }
}

} // namespace
