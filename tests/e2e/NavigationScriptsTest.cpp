// The navigation bars as a person uses them in the app: the five bottom tabs with the tab of the
// section lit, the floating mood button opening the diary, and the top bar's points, history and
// SOS, through the personal-data form only for a record without a telephone number or a citizen
// ID. Pictures land in shots/navigation-app/.

#include "AppScript.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

const std::filesystem::path SHOTS = std::filesystem::current_path() / "shots" / "navigation-app";

bool Shot(const std::string& name) { return std::filesystem::exists(SHOTS / (name + ".png")); }

TEST(NavigationScriptsTest, EachBottomTabOpensItsSectionLitAndTheMoodButtonTheDiary) {
    const auto data = e2e::FreshData("nav-tabs-e2e");
    e2e::RegisterAccount(data, "ploy.tabs@example.com", "pass1234");
    e2e::Played run = e2e::Play("nav_tabs.txt", data, SHOTS);
    std::filesystem::remove_all(data);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    for (const char* shot : {"nav_home", "nav_stats", "nav_quiz", "nav_settings", "nav_reward", "nav_back_home", "nav_mood"}) {
        EXPECT_TRUE(Shot(shot)) << shot << "\n" << run.output;
    }
}

TEST(NavigationScriptsTest, TheTopBarShowsThePointsAndLeadsToTheHistoryAndThroughTheGateToSOS) {
    const auto data = e2e::FreshData("nav-top-e2e");
    e2e::RegisterAccount(data, "ploy.topbar@example.com", "pass1234");
    e2e::Played run = e2e::Play("nav_top_bar.txt", data, SHOTS);
    std::filesystem::remove_all(data);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    for (const char* shot : {"nav_top_bar", "nav_history", "nav_sos_gate", "nav_sos_gate_left"}) {
        EXPECT_TRUE(Shot(shot)) << shot << "\n" << run.output;
    }
}

TEST(NavigationScriptsTest, SOSGoesStraightToTheTopicsWithBothPhoneAndCitizenID) {
    const auto data = e2e::FreshData("nav-sos-e2e");
    const std::string uid = e2e::RegisterAccount(data, "tong.topbar@example.com", "pass1234");
    e2e::OverwriteFields(data, "users/" + uid, {{"citizenID", platform::backend::Value("1101700203450")}});
    e2e::Played run = e2e::Play("nav_sos_filled.txt", data, SHOTS);
    std::filesystem::remove_all(data);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(Shot("nav_sos_topics")) << run.output;
}

} // namespace
