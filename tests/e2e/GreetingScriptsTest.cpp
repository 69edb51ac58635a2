// The robot's greeting and the idle bonus as a person meets them in the app: a morning and an
// evening greeting by nickname at the start after the one that declined the day's news (the
// device's zone chosen so that the hour is what the script needs), and the bonus after ten
// minutes in the home section with its popup. Pictures land in shots/greeting-app/.

#include "AppScript.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>

namespace {

const std::filesystem::path SHOTS = std::filesystem::current_path() / "shots" / "greeting-app";

} // namespace

TEST(GreetingScriptsTest, TheRobotGreetsByTheHourWithTheNickname) {
    const struct {
        const char* script;
        const char* gender;
        int hour;
    } runs[] = {{"greeting_morning.txt", "Female", 8}, {"greeting_evening.txt", "Male", 20}};
    for (const auto& run : runs) {
        const auto data = e2e::FreshData("greeting-e2e");
        const std::string uid = e2e::RegisterAccount(data, "ploy.greeting@example.com", "pass1234");
        e2e::OverwriteFields(data, "users/" + uid, {{"botGender", platform::backend::Value(run.gender)}});
        e2e::ZoneScope zone(e2e::ZoneWithHour(run.hour));
        e2e::Played first = e2e::Play("greeting_decline_news.txt", data, SHOTS);
        EXPECT_EQ(first.exitCode, 0) << first.output;
        e2e::Played played = e2e::Play(run.script, data, SHOTS);
        EXPECT_EQ(played.exitCode, 0) << run.script << "\n" << played.output;
        std::filesystem::remove_all(data);
    }
    for (const char* shot : {"greeting_morning", "greeting_evening"}) {
        EXPECT_TRUE(std::filesystem::exists(SHOTS / (std::string(shot) + ".png"))) << shot;
    }
}

TEST(GreetingScriptsTest, TheIdleBonusIsShownAndTakenWithThePopup) {
    const auto data = e2e::FreshData("idle-e2e");
    e2e::RegisterAccount(data, "ploy.idle@example.com", "pass1234");
    e2e::Played played = e2e::Play("idle_bonus.txt", data, SHOTS);
    std::filesystem::remove_all(data);
    EXPECT_EQ(played.exitCode, 0) << played.output;
    for (const char* shot : {"idle_bonus", "idle_bonus_popup", "idle_bonus_taken"}) {
        EXPECT_TRUE(std::filesystem::exists(SHOTS / (std::string(shot) + ".png"))) << shot;
    }
}
