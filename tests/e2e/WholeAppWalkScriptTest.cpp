// The whole app walked by one person from registration to log-out, moving between the sections by
// the navigation bars only. Pictures land in shots/walk-app/.

#include "AppScript.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

TEST(WholeAppWalkScriptTest, ANewUserWalksEverySectionByTheBarsAndLogsOut) {
    const auto shots = std::filesystem::current_path() / "shots" / "walk-app";
    std::filesystem::remove_all(shots);
    const auto data = e2e::FreshData("whole-walk-e2e");
    e2e::Played run = e2e::Play("whole_app_walk.txt", data, shots);
    std::filesystem::remove_all(data);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    for (const char* shot : {"walk_02_home_registration_points", "walk_06_mood_points", "walk_07_stats_daily",
                             "walk_10_questionnaire_result", "walk_11_test_result", "walk_13_chat_result",
                             "walk_15_article_points", "walk_17_reward_code", "walk_19_sos_countdown",
                             "walk_20_sos_cancelled", "walk_22_logged_out"}) {
        EXPECT_TRUE(std::filesystem::exists(shots / (std::string(shot) + ".png"))) << shot << "\n" << run.output;
    }
}

} // namespace
