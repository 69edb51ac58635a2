// The home scene as a person meets it in the app: each robot after sign-in (with the loading
// screen's wave), and a mood entry to the thank-you with the points popup, then a second one
// within the hour. Pictures land in shots/home-app/.

#include "AppScript.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

namespace {

const std::filesystem::path SHOTS = std::filesystem::current_path() / "shots" / "home-app";

TEST(HomeScriptsTest, EachRobotStandsOnTheHomeScene) {
    // Each on a device of its own: a sign-in is remembered for the next start.
    const struct {
        const char* script;
        const char* email;
        const char* gender;
    } runs[] = {{"home_robot_female.txt", "ploy.home@example.com", "Female"},
                {"home_robot_male.txt", "tong.home@example.com", "Male"}};
    for (const auto& run : runs) {
        const auto data = e2e::FreshData("home-e2e");
        const std::string uid = e2e::RegisterAccount(data, run.email, "pass1234");
        e2e::OverwriteFields(data, "users/" + uid, {{"botGender", platform::backend::Value(run.gender)}});
        e2e::Played played = e2e::Play(run.script, data, SHOTS);
        EXPECT_EQ(played.exitCode, 0) << run.script << "\n" << played.output;
        std::filesystem::remove_all(data);
    }
    for (const char* shot : {"loading_hello_1", "loading_hello_2", "loading_hello_3", "home_robot_female", "home_robot_male"}) {
        EXPECT_TRUE(std::filesystem::exists(SHOTS / (std::string(shot) + ".png"))) << shot;
    }
}

TEST(HomeScriptsTest, AMoodEntryToTheThankYouAndASecondWithinTheHour) {
    const auto data = e2e::FreshData("mood-e2e");
    e2e::RegisterAccount(data, "ploy.mood@example.com", "pass1234");
    e2e::Played run = e2e::Play("mood_entry.txt", data, SHOTS);
    std::filesystem::remove_all(data);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(std::filesystem::exists(SHOTS / "second_entry_thanks.png")) << run.output;
}

} // namespace
