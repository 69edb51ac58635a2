// The history as a person leaves it in the app: opened from the reward screen's header and from
// the settings, closed by its button and by the back key, it returns to the screen it came from.
// Pictures land in shots/history-app/.

#include "AppScript.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

namespace {

// Plays script for a signed-up user with the registration points; the script's own checks decide.
void PlayForNewUser(const std::string& script) {
    const auto data = std::filesystem::temp_directory_path() /
                      ("history-e2e-" + std::to_string(::getpid()) + "-" + script);
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data / "backend");
    const auto shots = std::filesystem::current_path() / "shots" / "history-app";
    e2e::RegisterAccount(data, "ploy.e2e@example.com", "pass1234", true);

    e2e::Played run = e2e::Play(script, data, shots);
    std::filesystem::remove_all(data);
    EXPECT_EQ(run.exitCode, 0) << run.output;
}

TEST(HistoryScriptsTest, TheHistoryClosesBackToTheRewardScreen) { PlayForNewUser("history_back_to_rewards.txt"); }

TEST(HistoryScriptsTest, TheHistoryClosesBackToTheSettings) { PlayForNewUser("history_back_to_settings.txt"); }

} // namespace
