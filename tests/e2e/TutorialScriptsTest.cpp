// The tutorials as a person meets them in the app: each feature's own at its first visit and not
// at the second, the seen list kept in the user record, and any of them again from the settings'
// list without touching that list. Pictures land in shots/tutorial-app/.

#include "AppScript.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace {

const std::filesystem::path SHOTS = std::filesystem::current_path() / "shots" / "tutorial-app";

bool Shot(const std::string& name) { return std::filesystem::exists(SHOTS / (name + ".png")); }

std::vector<int64_t> Seen(const std::filesystem::path& data, const std::string& uid) {
    backend::EmbeddedBackend store(e2e::BackendOptions(data));
    std::vector<int64_t> seen;
    auto user = store.Store().Get("users/" + uid);
    if (user.Exists() && user.ContainsField("saveTutorial")) {
        for (const auto& value : user.Get("saveTutorial").AsArray()) seen.push_back(value.AsInt());
    }
    return seen;
}

TEST(TutorialScriptsTest, EachFeaturesFirstVisitShowsItsTutorialOnceAndTheSecondNone) {
    const auto data = e2e::FreshData("tutorial-e2e");
    const std::string uid = e2e::RegisterAccount(data, "ploy.tutorial@example.com", "pass1234");
    e2e::Played run = e2e::Play("tutorial_first_visits.txt", data, SHOTS);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Seen(data, uid), (std::vector<int64_t>{0, 1, 2, 3}));
    std::filesystem::remove_all(data);
    for (const char* shot : {"tutorial_diary", "tutorial_diary_page2", "tutorial_stats", "tutorial_reward", "tutorial_quiz",
                             "tutorial_quiz_second_visit"}) {
        EXPECT_TRUE(Shot(shot)) << shot << "\n" << run.output;
    }
}

TEST(TutorialScriptsTest, TheSettingsListShowsATutorialAgainWithoutRecordingIt) {
    const auto data = e2e::FreshData("tutorial-list-e2e");
    const std::string uid = e2e::RegisterAccount(data, "tong.tutorial@example.com", "pass1234");
    e2e::OverwriteFields(data, "users/" + uid, {{"saveTutorial", platform::backend::Value(platform::backend::ValueArray{
                                                                     platform::backend::Value(int64_t{2})})}});
    e2e::Played run = e2e::Play("tutorial_settings_list.txt", data, SHOTS);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Seen(data, uid), (std::vector<int64_t>{2}));
    std::filesystem::remove_all(data);
    for (const char* shot : {"tutorial_list", "tutorial_from_list", "tutorial_from_list_one_slide"}) {
        EXPECT_TRUE(Shot(shot)) << shot << "\n" << run.output;
    }
}

} // namespace
